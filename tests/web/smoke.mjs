// Plays the browser build in headless Chromium as a person would: real taps, clicks and keys
// on the canvas. Title -> town -> world map -> stage 1 -> back out of it -> reload -> the
// progress is still there. Screenshots go to the artifacts directory.
// Usage: node tests/web/smoke.mjs <site-dir> <artifacts-dir>
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node tests/web/smoke.mjs <site-dir> <artifacts-dir>');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const name = path.basename(new URL(req.url, 'http://x').pathname) || 'index.html';
  const file = path.join(siteDir, name);
  if (!fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/`;

const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
              '--window-size=1334,750'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // Chromium refuses root otherwise
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args,
  defaultViewport: { width: 1334, height: 750, deviceScaleFactor: 1, hasTouch: true },
});

let failed = false;
const logs = [];
const steps = [];
function step(name) { steps.push(name); console.log(`smoke: ${name}`); }

try {
  const page = await browser.newPage();
  page.on('console', (m) => logs.push(`[${m.type()}] ${m.text()}`));
  page.on('pageerror', (e) => logs.push(`[pageerror] ${e.message}`));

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
      await new Promise((r) => setTimeout(r, 100));
    }
  };
  // The button's centre in page pixels: the probe gives renderer pixels of the canvas.
  // names: one button name, or a list of which the first one present is taken.
  const centre = async (names) => {
    const list = [].concat(names);
    const p = await until(`button ${list}`, (s) => s.buttons.some((b) => list.includes(b.name)), 60);
    const b = p.buttons.find((x) => list.includes(x.name));
    const scale = await page.evaluate(() => Module.canvas.getBoundingClientRect().width / Module.canvas.width);
    return { x: (b.x + b.w / 2) * scale, y: (b.y + b.h / 2) * scale };
  };
  const tap = async (name) => { const c = await centre(name); await page.touchscreen.tap(c.x, c.y); };
  const click = async (name) => { const c = await centre(name); await page.mouse.click(c.x, c.y); };
  const scene = (name, seconds = 30) => until(`scene ${name}`, (s) => s.scene === name, seconds);
  // Presses a button until the scene changes to next (a button can be up while a fade or the
  // town's opening still holds the input).
  const press = async (how, name, next) => {
    for (let i = 0; i < 30; ++i) {
      const p = await probe();
      if (p && p.scene === next) return p;
      const list = [].concat(name);
      if (p && p.buttons.some((b) => list.includes(b.name))) await how(name);
      try { return await scene(next, 3); } catch {}
    }
    throw new Error(`${name} never led to ${next}`);
  };
  const shot = (name) => page.screenshot({ path: path.join(outDir, `${name}.png`) });

  await page.goto(url, { waitUntil: 'load' });
  step('page loaded');
  await scene('TitleScene', 120);
  await new Promise((r) => setTimeout(r, 800));
  await shot('1-title');

  await press(tap, 'StartButton', 'HomeScene'); // touch
  step('town reached by a tap on the title');
  await press(click, 'MapMoveButton', 'MapScene'); // mouse
  await new Promise((r) => setTimeout(r, 800));
  await shot('2-map');
  step('world map reached by a click');
  await press(tap, 'MapMoveDoneButton', 'StageScene');
  step('stage 1 entered');

  // The stage runs on its own; count frames over a few seconds of play.
  const f0 = (await probe()).frame, t0 = Date.now();
  await new Promise((r) => setTimeout(r, 5000));
  const f1 = (await probe()).frame, t1 = Date.now();
  const fps = ((f1 - f0) * 1000) / (t1 - t0);
  step(`stage frame rate ${fps.toFixed(1)} fps`);
  fs.writeFileSync(path.join(outDir, 'fps.txt'), `${fps.toFixed(1)}\n`);
  await shot('3-stage');

  // Out by the map button, or by the defeat window's when the hero fell meanwhile.
  await press(click, ['MapBackButton', 'GameOverMapReturn'], 'MapScene');
  step('back on the world map');
  const before = await probe();
  await page.waitForFunction(() => Module.rwStorageIdle(), { timeout: 10000 });

  await page.reload({ waitUntil: 'load' });
  step('page reloaded');
  await scene('TitleScene', 120);
  const after = await probe();
  const lost = Object.keys(before.save || {}).filter((k) => !(k in (after.save || {})));
  if (!Object.keys(before.save || {}).length) throw new Error('nothing was saved before the reload');
  if (lost.length) throw new Error(`save keys lost in the reload: ${lost.join(', ')}`);
  await new Promise((r) => setTimeout(r, 500));
  await press(tap, 'StartButton', 'HomeScene');
  await until('the town without the opening', (s) => s.buttons.some((b) => b.name === 'MapMoveButton'), 10);
  await new Promise((r) => setTimeout(r, 800));
  await shot('4-town-after-reload');
  step('progress still there after the reload');

  // A damaged stored save: set aside as on the desktop, and the game starts afresh.
  const damaged = await page.evaluate(() => new Promise((done) => {
    const find = (dir) => FS.readdir(dir).filter((n) => n !== '.' && n !== '..').flatMap((n) => {
      const p = `${dir}/${n}`;
      return FS.isDir(FS.stat(p).mode) ? find(p) : [p];
    });
    const file = find('/libsdl').find((p) => p.endsWith('.savedata.json'));
    if (!file) { done(null); return; }
    FS.writeFile(file, 'not a save');
    FS.syncfs(false, () => done(file));
  }));
  if (!damaged) throw new Error('no save file in the browser store');
  await page.reload({ waitUntil: 'load' });
  await scene('TitleScene', 120);
  await press(tap, 'StartButton', 'HomeScene');
  const files = await page.evaluate((f) => FS.readdir(f.slice(0, f.lastIndexOf('/'))), damaged);
  if (!files.some((n) => n.includes('.damaged-'))) throw new Error(`damaged save not set aside: ${files}`);
  if ('LASTSTAGENO' in ((await probe()).save || {})) throw new Error('the damaged save was read as progress');
  await new Promise((r) => setTimeout(r, 1500));
  await shot('5-damaged-save-fresh-start');
  step('a damaged stored save is set aside and the game starts afresh');
} catch (e) {
  failed = true;
  console.error(`smoke: FAILED: ${e.message}`);
  try { const pages = await browser.pages(); await pages[pages.length - 1].screenshot({ path: path.join(outDir, 'failure.png') }); } catch {}
} finally {
  fs.writeFileSync(path.join(outDir, 'console.log'), logs.join('\n') + '\n');
  await browser.close();
  server.close();
}
console.log(`smoke: ${failed ? 0 : 1} passed, ${failed ? 1 : 0} failed`);
process.exit(failed ? 1 : 0);
