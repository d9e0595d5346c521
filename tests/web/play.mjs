// A new player's first stage in the page, by one kind of input alone: the title, the town, the
// world map, stage 1 fought to its clear window, back to the town, a reload, and stage 2 open.
import { drive, sleep } from './driver.mjs';

const kinds = ['LvUpDoneButton', 'GameClearOkButton', 'GameOverMapReturn'];
const has = (p, name) => p.buttons.some((b) => b.name === name);

// Each way moves through the same screens: a keyboard by keys and the focus, a mouse by clicks,
// a finger by taps. Slashing: the keyboard holds Space (a held key keeps pressing until the
// battle takes it). A pointer's press counts only in battle and not in mid-swing, and a held
// pointer never presses again by itself, so the mouse and the finger tap the button as fast as
// the page takes the taps, which loses little against the held key.
const keyboard = (d) => {
  const key = (k) => () => d.page.keyboard.press(k);
  let held = false;
  return {
    start: () => d.press(key('Enter'), 'StartButton', 'HomeScene'),
    // Down gives the focus to the town's buttons, the first being the world map.
    toMap: () => d.press(async () => {
      const p = await d.probe();
      await d.page.keyboard.press(p.focus === 'MapMoveButton' ? 'Enter' : 'ArrowDown');
    }, 'MapMoveButton', 'MapScene'),
    toStage: () => d.press(key('Enter'), 'MapMoveDoneButton', 'StageScene'),
    toTown: () => d.press(key('Escape'), 'TownReturnButton', 'HomeScene'),
    button: key('Enter'),
    slash: async () => { if (!held) await d.page.keyboard.down('Space'); held = true; },
    release: async () => { if (held) await d.page.keyboard.up('Space'); held = false; },
  };
};

const pointer = (d, how, slashing) => ({
  start: () => d.press(how, 'StartButton', 'HomeScene'),
  toMap: () => d.press(how, 'MapMoveButton', 'MapScene'),
  toStage: () => d.press(how, 'MapMoveDoneButton', 'StageScene'),
  toTown: () => d.press(how, 'TownReturnButton', 'HomeScene'),
  button: how,
  ...slashing,
});
// The slash button does not move during a stage.
const slashAt = (d) => { let at = null; return async () => (at = at || (await d.centre('NormalSlashButton'))); };

const mouse = (d) => {
  const at = slashAt(d);
  return pointer(d, d.click, {
    slash: async () => { const c = await at(); await d.page.mouse.click(c.x, c.y); },
    release: async () => {},
  });
};
const touch = (d) => {
  const at = slashAt(d);
  let cdp = null, id = 1000;
  return pointer(d, d.tap, {
    // The end goes out before the start is answered, so a tap costs one round trip.
    slash: async () => {
      const c = await at();
      cdp = cdp || (await d.page.createCDPSession());
      const point = { x: Math.round(c.x), y: Math.round(c.y), id: ++id };
      await Promise.all([cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] }),
                         cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] })]);
    },
    release: async () => {},
  });
};

// Each way on its own screen, small so that three pages keep their pace on two cores: the
// game's own shape for the keys, a 4:3 window for the mouse (bars above and below the game), a
// hi-DPI phone held sideways for the finger (bars at the sides).
export const ways = {
  keyboard: { make: keyboard, viewport: { width: 640, height: 360, deviceScaleFactor: 1 } },
  mouse: { make: mouse, viewport: { width: 560, height: 420, deviceScaleFactor: 1 } },
  touch: { make: touch, viewport: { width: 520, height: 240, deviceScaleFactor: 1.5, hasTouch: true, isMobile: true } },
};

// Fights until the clear window is up (true) or the defeat window (false); a level-up window
// on the way is answered with its button.
async function fight(d, way, name) {
  const end = Date.now() + 300 * 1000;
  let seen = 0;
  for (;;) {
    if (Date.now() > end) throw new Error(`${name}: stage 1 not cleared in 300 s`);
    if (Date.now() - seen > 250) {
      const p = await d.probe();
      seen = Date.now();
      const win = kinds.find((k) => has(p, k));
      if (win) await way.release();
      if (win === 'GameOverMapReturn') return false;
      if (win === 'GameClearOkButton') return true;
      if (win) {
        await way.button(win);
        await d.until(`${win} closed`, (s) => !has(s, win), 5).catch(() => {});
        continue;
      }
    }
    await way.slash();
    await sleep(20);
  }
}

// From the defeat window back to the world map (by way of the town when the focused button
// leads there).
async function mapAfterDefeat(d, way) {
  for (let i = 0; i < 30; ++i) {
    const p = await d.probe();
    if (p.scene === 'MapScene') return;
    if (p.scene === 'HomeScene') return way.toMap();
    if (has(p, 'GameOverMapReturn')) await way.button('GameOverMapReturn');
    await sleep(1000);
  }
  throw new Error('the defeat window led nowhere');
}

// Plays the whole loop in a fresh browser context (its own IndexedDB) with one way of input.
export async function playStageOne(browser, url, name, outDir, logs, step) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const d = drive(page, outDir, logs, `${name}-`);
  try {
    await page.setViewport(ways[name].viewport);
    const way = ways[name].make(d);
    await page.goto(url, { waitUntil: 'load' });
    await d.scene('TitleScene', 120);
    const sharp = await page.evaluate(() => [Module.canvas.width, Math.round(innerWidth * devicePixelRatio)]);
    if (sharp[0] !== sharp[1]) throw new Error(`${name}: canvas ${sharp[0]} px wide for ${sharp[1]} screen pixels`);

    await way.start();
    await way.toMap();
    // A defeat can happen to a player who only slashes; one more try, as a player would.
    for (let attempt = 1; ; ++attempt) {
      const p0 = await way.toStage(), t0 = Date.now();
      step(`${name}: stage 1 entered`);
      const won = await fight(d, way, name);
      const s = (Date.now() - t0) / 1000;
      step(`${name}: ${won ? 'cleared' : 'fell'} after ${s.toFixed(0)} s at ${(((await d.probe()).frame - p0.frame) / s).toFixed(1)} fps`);
      if (won) break;
      await d.shot(`fell-${attempt}`);
      if (attempt === 2) throw new Error(`${name}: the hero fell in stage 1 twice`);
      await mapAfterDefeat(d, way);
    }
    await sleep(800);
    await d.shot('1-clear');
    await d.press(way.button, 'GameClearOkButton', 'MapScene');
    await way.toTown();
    step(`${name}: back in the town`);

    await page.waitForFunction(() => Module.rwStorageIdle(), { timeout: 10000 });
    await page.reload({ waitUntil: 'load' });
    const after = await d.scene('TitleScene', 120);
    if ((after.save || {}).STAGEMAXNO !== '2') {
      throw new Error(`${name}: the clear was not kept over the reload: ${JSON.stringify(after.save)}`);
    }
    await way.start();
    await way.toMap();
    await sleep(800);
    await d.shot('2-map-after-reload');
    step(`${name}: stage 2 open after the reload`);
  } catch (e) {
    await d.shot('failure').catch(() => {});
    throw e;
  } finally {
    await context.close();
  }
}
