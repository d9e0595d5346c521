// Plays the browser build in headless Chromium as a person would: real taps, clicks and keys
// on the canvas. Title -> town -> world map -> stage 1 -> back out of it -> reload -> the
// progress is still there. Then, at once and each in its own browser context, stage 1 is
// cleared by keyboard alone, by mouse alone and by touch alone (tests/web/play.mjs).
// Screenshots go to the artifacts directory.
// Usage: node tests/web/smoke.mjs <site-dir> <artifacts-dir>
import fs from 'node:fs';
import path from 'node:path';
import { drive, launch, serve, sleep } from './driver.mjs';
import { playStageOne, ways } from './play.mjs';

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node tests/web/smoke.mjs <site-dir> <artifacts-dir>');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const server = await serve(siteDir);
const url = server.url;
const browser = await launch();

const logs = [];
function step(name) { console.log(`smoke: ${name}`); }

async function roundTrip() {
  const page = await browser.newPage();
  const { probe, until, tap, click, scene, press, shot } = drive(page, outDir, logs);
  try {
    await page.goto(url, { waitUntil: 'load' });
    step('page loaded');
    await scene('TitleScene', 120);
    await sleep(800);
    await shot('1-title');

    await press(tap, 'StartButton', 'HomeScene'); // touch
    step('town reached by a tap on the title');
    await press(click, 'MapMoveButton', 'MapScene'); // mouse
    await sleep(800);
    await shot('2-map');
    step('world map reached by a click');
    await press(tap, 'MapMoveDoneButton', 'StageScene');
    step('stage 1 entered');

    // The stage runs on its own; count frames over a few seconds of play.
    const f0 = (await probe()).frame, t0 = Date.now();
    await sleep(5000);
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
    await sleep(500);
    await press(tap, 'StartButton', 'HomeScene');
    await until('the town without the opening', (s) => s.buttons.some((b) => b.name === 'MapMoveButton'), 10);
    await sleep(800);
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
    await sleep(1500);
    await shot('5-damaged-save-fresh-start');
    step('a damaged stored save is set aside and the game starts afresh');
  } catch (e) {
    await shot('failure').catch(() => {});
    throw e;
  }
}

// The round trip has the machine to itself (its frame rate is the figure CI reports); then the
// three plays share it, each on a small screen so that each keeps its pace on two cores.
const plays = Object.keys(ways).map((w) => [`${w} play`, () => playStageOne(browser, url, w, outDir, logs, step)]);
const runs = [['round trip', roundTrip], ...plays];
const results = [...(await Promise.allSettled([roundTrip()])),
                 ...(await Promise.allSettled(plays.map(([, run]) => run())))];
const failures = results.map((r, i) => [runs[i][0], r]).filter(([, r]) => r.status === 'rejected');
for (const [name, r] of failures) console.error(`smoke: FAILED: ${name}: ${r.reason && r.reason.message}`);
fs.writeFileSync(path.join(outDir, 'console.log'), logs.join('\n') + '\n');
await browser.close();
server.close();
console.log(`smoke: ${runs.length - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
