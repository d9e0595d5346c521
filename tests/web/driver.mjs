// What the browser tests share: a tiny server for the site, the headless Chromium, and a driver
// that reads the game's probe and presses its buttons with real taps, clicks and keys.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// Serves the site directory on a free port of 127.0.0.1; resolves to { url, close }.
export async function serve(siteDir) {
  const server = http.createServer((req, res) => {
    const name = path.basename(new URL(req.url, 'http://x').pathname) || 'index.html';
    const file = path.join(siteDir, name);
    if (!fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

export function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--autoplay-policy=no-user-gesture-required', '--window-size=1334,750'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // Chromium refuses root otherwise
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args,
    defaultViewport: { width: 1334, height: 750, deviceScaleFactor: 1, hasTouch: true },
  });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The helpers for one page; console lines go to logs, screenshots to outDir as <prefix><name>.png.
export function drive(page, outDir, logs, prefix = '') {
  page.on('console', (m) => logs.push(`${prefix}[${m.type()}] ${m.text()}`));
  page.on('pageerror', (e) => logs.push(`${prefix}[pageerror] ${e.message}`));

  const probe = () => page.evaluate(() => {
    if (typeof Module == 'undefined' || !Module.calledRun) return null;
    return JSON.parse(Module.ccall('rw_web_probe', 'string', [], []));
  });
  const until = async (what, cond, seconds) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const p = await probe().catch(() => null);
      if (p && cond(p)) return p;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(p)}`);
      await sleep(100);
    }
  };
  // The button's centre in page pixels: the probe gives renderer pixels of the canvas.
  // names: one button name, or a list of which the first one present is taken.
  const centre = async (names) => {
    const list = [].concat(names);
    const p = await until(`button ${list}`, (s) => s.buttons.some((b) => list.includes(b.name)), 60);
    const b = p.buttons.find((x) => list.includes(x.name));
    const box = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left, y: r.top, scale: r.width / Module.canvas.width };
    });
    return { x: box.x + (b.x + b.w / 2) * box.scale, y: box.y + (b.y + b.h / 2) * box.scale };
  };
  const tap = async (name) => { const c = await centre(name); await page.touchscreen.tap(c.x, c.y); };
  const click = async (name) => { const c = await centre(name); await page.mouse.click(c.x, c.y); };
  const scene = (name, seconds = 30) => until(`scene ${name}`, (s) => s.scene === name, seconds);
  // Presses a button until the scene changes to next (a button can be up while a fade or the
  // town's opening still holds the input).
  const press = async (how, name, next) => {
    const list = [].concat(name);
    for (let i = 0; i < 30; ++i) {
      const p = await probe();
      if (p && p.scene === next) return p;
      if (p && p.buttons.some((b) => list.includes(b.name))) await how(name);
      try { return await scene(next, 3); } catch {}
    }
    throw new Error(`${name} never led to ${next}`);
  };
  // Every screenshot also checks that the page's full-screen button hides no game button.
  const shot = async (name) => {
    await page.screenshot({ path: path.join(outDir, `${prefix}${name}.png`) });
    const p = await probe();
    const hidden = await page.evaluate((buttons) => {
      const f = document.getElementById('fullscreen');
      if (!f || f.classList.contains('hidden')) return [];
      const r = f.getBoundingClientRect(), c = Module.canvas.getBoundingClientRect();
      const k = c.width / Module.canvas.width;
      return buttons.filter((b) => c.left + b.x * k < r.right && r.left < c.left + (b.x + b.w) * k &&
                                   c.top + b.y * k < r.bottom && r.top < c.top + (b.y + b.h) * k)
        .map((b) => b.name);
    }, p ? p.buttons : []);
    if (hidden.length) throw new Error(`${prefix}${name}: the full-screen button covers ${hidden.join(', ')}`);
  };
  return { page, probe, until, centre, tap, click, scene, press, shot };
}
