// The browser build in Debian's Chromium: the world map as a player sees it, the first-run
// tutorial into level 1 played with a finger, a soldier bought and the battle under way, the
// progress kept over a reload, a hidden page that runs no frames, the host's overlay and pages
// (host_checks.mjs), a phone's screen letterboxed, and clear messages when WebGL or a download
// is missing. No console error on the way.
//   node browser_test.mjs SITE_DIR [OUT_DIR]
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { hostChecks } from './host_checks.mjs';
import { drew, find, labels, launch, look, serve, sleep, status, tap, tapUntil, waitFor, waitGame }
  from './site.mjs';

const siteDir = process.argv[2];
const outDir = process.argv[3] || join(siteDir, '..', 'browser-test');
if (!siteDir) {
  console.error('usage: node browser_test.mjs SITE_DIR [OUT_DIR]');
  process.exit(2);
}
await mkdir(outDir, { recursive: true });

const server = await serve(siteDir);
const browser = await launch();
const consoleErrors = [];
let failures = 0;

/// A page of its own browser context on a screen; its console errors and uncaught exceptions
/// fail the run.
async function watchedPage(screen) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(screen);
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  return { context, page };
}

/// Runs one check; a failure is counted, told, and the page it ran on (shotOf()) photographed.
async function check(name, body, shotOf = () => page) {
  const t0 = Date.now();
  try {
    await body();
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    const n = ++failures;
    console.log(`FAIL ${name}: ${e.message}`);
    await shotOf()?.screenshot({ path: join(outDir, `failed-${n}.png`) }).catch(() => {});
  }
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// The coins of the battle's head-up display: the number at the top centre.
const hudCoins = (st) => st.records.find((r) => r[0] === 'label' && /^\d+$/.test(r[1]) &&
                                         r[2] > 560 && r[2] < 800 && r[3] > 690)?.[1];
/// Taps the picture the last frame drew under that name until test holds.
const tapAt = (st, picture, test, tries) => {
  const r = find(st, picture);
  if (!r) throw new Error(`no ${picture} on the screen`);
  return tapUntil(page, picture, r[2], r[3], test, tries);
};
const shot = async (page, file) => {
  const png = await page.screenshot({ path: join(outDir, file) });
  return png;
};

// First: without WebGL nothing else can be seen, and that must be said plainly.
const webgl = await (async () => {
  const page = await browser.newPage();
  const ok = await page.evaluate(() => !!document.createElement('canvas').getContext('webgl'));
  await page.close();
  return ok;
})();
if (!webgl) {
  console.log("FAIL this Chromium gives no WebGL context (getContext('webgl') is null): it must " +
              'run with --use-gl=swiftshader --enable-unsafe-swiftshader');
  await browser.close();
  await server.close();
  process.exit(1);
}

const phone = { width: 915, height: 412, deviceScaleFactor: 2.6, hasTouch: true, isMobile: true,
                isLandscape: true };
const desk = { width: 1280, height: 768, hasTouch: true };
let { context, page } = await watchedPage(desk);

// The host's checks play on a page of their own, in a browser context (a window) of its own, at
// the same time as the first-run checks: neither page hides the other, and the run takes the
// longer of the two, not their sum.
let hostPage = null;
const hostRun = hostChecks({
  check: (name, body) => check(name, body, () => hostPage), expect, shot, url: server.url,
  open: async () => {
    const opened = await watchedPage(desk);
    hostPage = opened.page;
    return opened;
  },
}).catch((e) => {
  ++failures;
  console.log(`FAIL the host's checks could not run: ${e.message}`);
});

await check('the world map appears, its pictures drawn', async () => {
  // Headless Chromium lets any page play sound; a phone's browser does only after the first
  // touch. Its audio here starts suspended as there, and a touch must resume it.
  await page.evaluateOnNewDocument(() => {
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(...args) {
        super(...args);
        this.suspend();
      }
    };
  });
  const t0 = Date.now();
  await page.goto(server.url + '?records');
  const st = await waitFor(page, 'the world map', (s) => drew(s, 'map.jpg') &&
                           drew(s, 'maps/button_upgrade.png') && drew(s, 'maps/ic1.png'));
  console.log(`     level icons drawn ${((Date.now() - t0) / 1000).toFixed(2)} s after opening the page`);
  expect(labels(st).includes('WORLD MAP') && labels(st).includes('200'), 'no title or coins');
  await waitGame(page, 1);
  const seen = await look(page, await shot(page, 'map.png'));
  expect(seen.lit > 0.95, `only ${(seen.lit * 100).toFixed(0)} % of the map is drawn`);
  expect(seen.colours > 400, `the map shows only ${seen.colours} colours`);
});

await check('the music waits for the first touch, then plays its whole loop', async () => {
  const audio = () => page.evaluate(() => {
    const m = TvAudio.music;
    const b = m && TvAudio.buffers[m.path];
    return { state: TvAudio.ctx && TvAudio.ctx.state, music: m && m.path, sounding: !!(m && m.source),
             samples: b ? b.length : 0, rate: b ? b.sampleRate : 0 };
  });
  const before = await audio();
  expect(before.state === 'suspended', `sound is "${before.state}" before any touch`);
  expect(/bgm_menu\.mp3$/.test(before.music), `the map's music is not wanted (${before.music})`);
  await tap(page, 640, 250);
  const after = await audio();
  expect(after.state === 'running' && after.sounding, `after a touch: ${JSON.stringify(after)}`);
  // The loop is exactly the 32 s the file was made of: no encoder padding at the seam.
  expect(after.samples === 32 * after.rate, `the music loop is ${after.samples} samples`);
});

let coinsBeforeReload = null;
await check('the first-run tutorial leads into level 1, played with a finger', async () => {
  await waitFor(page, 'the guide', (s) => drew(s, 'spine/tutorial_hand.json'));
  // Three touches step the guide's introduction; only then the upgrade button takes a touch.
  let st = await status(page);
  for (let i = 0; i < 8 && !drew(st, 'bu.jpg'); ++i) {
    await tap(page, 640, 250);
    if (i >= 2) st = await tapAt(st, 'maps/button_upgrade.png', (s) => drew(s, 'bu.jpg'), 2).catch(() => st);
  }
  st = await waitFor(page, 'the upgrade shop', (s) => drew(s, 'upgrade/bu0.png'));
  await waitGame(page, 0.5);
  st = await tapAt(st, 'upgrade/bu0.png', (s) => labels(s).includes('LV 2/35'), 3);
  expect(labels(st).includes('50'), 'the upgrade did not cost its 150 coins');
  await waitGame(page, 2.2);  // the shop's tutorial pause
  await tapAt(st, 'maps/button_back.png', (s) => drew(s, 'map.jpg'));
  st = await waitFor(page, 'the map again', (s) => drew(s, 'maps/ic1.png') &&
                     drew(s, 'spine/tutorial_hand.json'));
  st = await waitGame(page, 1);
  st = await tapAt(st, 'maps/ic1.png', (s) => drew(s, 'maps/button_play01.png'));
  st = await waitGame(page, 0.5);
  await tapAt(st, 'maps/button_play01.png', (s) => !drew(s, 'map.jpg'));
  st = await waitFor(page, 'the battle', (s) => labels(s).some((t) => /^0?0\/30$/.test(t)), 30);
  await waitGame(page, 1.5);
  // The battle tutorial's hand points at the first soldier's button.
  st = await tapUntil(page, 'buy a soldier', 385, 190, (s) => labels(s).some((t) => /^0?1\/30$/.test(t)), 4);
  const soldier = (s) => find(s, 'spine/soldier_01.json');
  expect(soldier(st), 'no soldier on the field');
  const x0 = soldier(st)[2];
  await waitGame(page, 3);
  st = await status(page);
  expect(soldier(st) && soldier(st)[2] > x0 + 20, 'the soldier did not walk on');
  await shot(page, 'battle.png');
  coinsBeforeReload = hudCoins(st);
  expect(coinsBeforeReload !== undefined, 'no coins in the head-up display');
});

await check('a hidden page runs no frames; shown again it plays on', async () => {
  const other = await context.newPage();
  await other.bringToFront();
  await sleep(300);
  const state = await page.evaluate(() => document.visibilityState);
  expect(state === 'hidden', `the page is "${state}", not hidden, behind another tab`);
  const before = await status(page);
  expect(before.hidden, 'the game did not hear that the page was hidden');
  await sleep(1500);
  const after = await status(page);
  expect(after.frames === before.frames, `${after.frames - before.frames} frames ran while hidden`);
  await other.close();
  await page.bringToFront();
  await waitFor(page, 'frames again', (s) => !s.hidden && s.frames > after.frames + 20, 10);
});

await check('coins and progress are kept over a reload', async () => {
  const coins = await page.evaluate(() => localStorage.getItem('tarvelmont.profile'));
  expect(coins !== null, 'nothing was saved');
  await page.reload();
  const st = await waitFor(page, 'the map after the reload', (s) => drew(s, 'maps/ic1.png') &&
                           labels(s).includes('WORLD MAP'));
  await waitGame(page, 1);
  const now = await status(page);
  const profile = await page.evaluate(() => localStorage.getItem('tarvelmont.profile'));
  expect(/\ni c0 2\n/.test(profile), 'the upgrade bought is not in the saved profile');
  expect(/\nb n 0\n/.test(profile), 'the map tutorial is not marked done');
  expect(!drew(now, 'spine/tutorial_hand.json'), 'the map tutorial is shown again');
  expect(labels(now).includes(coinsBeforeReload),
         `the map shows coins ${labels(now).filter((t) => /^\d+$/.test(t))}, the battle had ${coinsBeforeReload}`);
});

await context.close();

await hostRun;

await check("a phone's screen (915 x 412 at 2.6 pixels a point) letterboxes the game", async () => {
  ({ context, page } = await watchedPage(phone));
  await page.goto(server.url + '?records');
  const st = await waitFor(page, 'the world map', (s) => drew(s, 'maps/ic1.png'));
  const [cw, ch] = st.canvas;
  expect(cw === Math.round(915 * 2.6) && ch === Math.round(412 * 2.6), `canvas ${cw} x ${ch}`);
  const scale = Math.min(cw / 1280, ch / 768);
  const [vx, vy, vw, vh] = st.viewport;
  expect(Math.abs(vw - 1280 * scale) < 1 && Math.abs(vh - ch) < 1, `view ${vw} x ${vh}`);
  expect(Math.abs(vx - (cw - vw) / 2) < 1 && Math.abs(vy) < 1, `view at ${vx}, ${vy}`);
  await waitGame(page, 1);
  const png = await shot(page, 'phone.png');
  const band = Math.floor(vx) - 2;
  const left = await look(page, png, [0, 0, band, ch]);
  const right = await look(page, png, [cw - band, 0, band, ch]);
  const middle = await look(page, png, [Math.ceil(vx) + 2, 0, Math.floor(vw) - 4, ch]);
  expect(left.lit === 0 && right.lit === 0, 'the bands beside the game are not black');
  expect(middle.lit > 0.95, 'the game does not fill the middle');
  // Turned to portrait: the game follows the new size.
  await page.setViewport({ ...phone, width: 412, height: 915, isLandscape: false });
  const turned = await waitFor(page, 'the turned screen', (s) => s.canvas[0] === Math.round(412 * 2.6));
  expect(Math.abs(turned.viewport[2] - turned.canvas[0]) < 1, 'the turned view is not full width');
  await context.close();
});

await check('a download that fails names the file', async () => {
  ({ context, page } = await watchedPage(desk));
  page.removeAllListeners('console');  // the missing file's 404 is this check's own doing
  server.missing.add('tarvelmont.data');
  await page.goto(server.url);
  await page.waitForSelector('#message', { visible: true, timeout: 10000 });
  const text = await page.$eval('#message', (e) => e.textContent);
  expect(/tarvelmont\.data/.test(text), `the message says "${text}"`);
  server.missing.clear();
  await context.close();
});

await check('a browser without WebGL says so in the page', async () => {
  ({ context, page } = await watchedPage(desk));
  await page.evaluateOnNewDocument(() => {
    const get = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return /webgl/.test(type) ? null : get.call(this, type, ...rest);
    };
  });
  await page.goto(server.url);
  await page.waitForSelector('#message', { visible: true, timeout: 10000 });
  const text = await page.$eval('#message', (e) => e.textContent);
  expect(/WebGL/.test(text), `the message says "${text}"`);
  await context.close();
});

await check('no console errors', async () => {
  expect(consoleErrors.length === 0, consoleErrors.join(' | '));
});

await browser.close();
await server.close();
await writeFile(join(outDir, 'result.txt'), failures ? `${failures} failed\n` : 'all passed\n');
process.exit(failures ? 1 : 0);
