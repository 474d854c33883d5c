// The browser build against the desktop program on the same machine: frame time (median, 99th
// percentile) and frames per second over a whole recorded battle, the time from opening the
// page to the world map, and what a phone downloads. A benchmark, not a test: it prints figures.
//   node bench/web/web_bench.mjs [--map] [--rounds N] [REPLAY]
// from the repository, after ./setup.sh web-build and the desktop build in build/.
import { spawn } from 'node:child_process';
import { readFile, readdir, rm, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { basename, join } from 'node:path';
import { launch, serve, sleep, status } from '../../tests/browser/site.mjs';

// --map: only the download and the page's start-up, not the battle (seconds, not minutes).
const mapOnly = process.argv.includes('--map');
const replay = process.argv.slice(2).find((a, i, all) => !a.startsWith('--') && all[i - 1] !== '--rounds') ||
               'tests/data/replays/level3.replay';
const site = 'build-web/site';

const stats = (micros) => {
  const ms = micros.map((t) => t / 1000).sort((a, b) => a - b);
  const at = (q) => ms[Math.min(ms.length - 1, Math.floor(q * ms.length))];
  return { frames: ms.length, median: at(0.5), p99: at(0.99) };
};
const fixed = (v, n = 2) => v.toFixed(n);

// What a phone downloads.
let raw = 0, zipped = 0;
for (const f of await readdir(site)) {
  const body = await readFile(join(site, f));
  raw += body.length;
  zipped += gzipSync(body).length;
}
console.log(`download: ${fixed(raw / 1e6)} MB (${fixed(zipped / 1e6)} MB compressed by the server)`);

const server = await serve(site, { [basename(replay)]: replay });
const browser = await launch();

// From opening the page to the world map: the frame on which the map's last loading step ran,
// which the game logs ("scene: world map ready", the browser's console.warn). The page notes
// when that line came, in its own clock from the start of the navigation; the first frame that
// drew the level icons is noted beside it. Several fresh pages, the median of them.
const ready = 'scene: world map ready';
const mapRuns = 7;
const mapTimes = [], iconTimes = [], startTimes = [], consoleErrors = [];
for (let i = 0; i < mapRuns; ++i) {
  const ctx = await browser.createBrowserContext();
  const page = await ctx.newPage();
  await page.setViewport({ width: 1280, height: 768 });
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  await page.evaluateOnNewDocument((ready) => {
    const warn = console.warn.bind(console);
    console.warn = (...args) => {
      if (window.tvMapReadyAt === undefined && String(args[0]).includes(ready)) {
        window.tvMapReadyAt = performance.now();
      }
      warn(...args);
    };
    // When the program starts (the page sets tvReady then): what comes before is the download
    // and the compiling, what comes after is the game's own frames.
    let started;
    Object.defineProperty(window, 'tvReady', {
      configurable: true,
      get: () => started !== undefined,
      set: () => { if (started === undefined) window.tvStartedAt = started = performance.now(); },
    });
  }, ready);
  await page.goto(server.url + '?records');
  let iconsAt;
  for (const until = Date.now() + 30000; ; await sleep(50)) {
    if (Date.now() > until) throw new Error('the world map never said it was ready');
    const s = await page.evaluate(() => ({
      at: performance.now(), readyAt: window.tvMapReadyAt,
      icons: !!(window.tvReady && Module._tv_web_status &&
                Module.UTF8ToString(Module._tv_web_status()).includes('"maps/ic1.png"')) }));
    if (iconsAt === undefined && s.icons) iconsAt = s.at;
    if (s.readyAt !== undefined) break;
  }
  const at = await page.evaluate(() => [window.tvStartedAt, window.tvMapReadyAt]);
  startTimes.push(at[0] / 1000);
  mapTimes.push(at[1] / 1000);
  iconTimes.push(iconsAt / 1000);
  await ctx.close();
}
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
console.log(`page to world map (its loading's last step): median ${fixed(median(mapTimes))} s of ${mapRuns} (runs: ${mapTimes.map((t) => fixed(t)).join(', ')})`);
console.log(`  first frame with the level icons:          median ${fixed(median(iconTimes))} s (polled every 0.05 s)`);
console.log(`  the program started (downloaded, compiled): median ${fixed(median(startTimes))} s`);
console.log(`  console errors: ${consoleErrors.length ? consoleErrors.join(' | ') : 'none'}`);

// The same on the desktop program under a virtual display of its own, a fresh store each time:
// from its first log line (the program started) to the map's, as the lines arrive.
const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x768x24', '-nolisten', 'tcp'],
                   { stdio: ['ignore', 'pipe', 'ignore'] });
const display = await new Promise((ok) => xvfb.stdout.once('data', (d) => ok(`:${String(d).trim()}`)));
const deskMap = [];
for (let i = 0; i < mapRuns; ++i) {
  const store = `/tmp/tarvelmont-bench-map-${process.pid}.db`;
  await rm(store, { force: true });
  deskMap.push(await new Promise((ok, fail) => {
    const p = spawn('build/game/tarvelmont', ['--store', store, '--frames', '400'],
                    { env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'pipe'] });
    let started, text = '', took;
    p.stderr.on('data', (chunk) => {
      text += chunk;
      if (started === undefined && text.includes('main: Tarvelmont starting')) started = Date.now();
      if (took === undefined && text.includes(ready)) {
        took = (Date.now() - started) / 1000;
        p.kill('SIGTERM');
      }
    });
    p.on('exit', () => (took === undefined
                        ? fail(new Error('the desktop program ended before the map was ready'))
                        : ok(took)));
  }));
  await rm(store, { force: true });
}
xvfb.kill('SIGTERM');
console.log(`desktop, program start to world map (SDL2 under Xvfb): median ${fixed(median(deskMap))} s (runs: ${deskMap.map((t) => fixed(t)).join(', ')})`);
console.log(`browser, program start to world map: median ${fixed(median(mapTimes.map((t, i) => t - startTimes[i])))} s`);

if (mapOnly) {
  await browser.close();
  await server.close();
  process.exit(0);
}

// The recorded battle in the page, in real time; frame times and frames per second.
async function webBattle() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 768 });
  await page.goto(`${server.url}?finish&replay=${basename(replay)}`);
  await page.waitForFunction(() => window.tvReady, { timeout: 30000 });
  const times = [];
  const t0 = Date.now();
  let first = null;
  for (;;) {
    await sleep(2000);
    const got = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._tv_web_frame_times())));
    times.push(...got);
    const st = await status(page);
    if (!first && st) first = { at: Date.now(), frames: st.frames };
    const ended = await page.evaluate(() => getComputedStyle(document.getElementById('message')).display !== 'none');
    if (ended || Date.now() - t0 > 600000) break;
  }
  const last = await status(page);
  await page.close();
  return { times, fps: (last.frames - first.frames) / ((Date.now() - first.at) / 1000) };
}

// The same battle in the desktop program under a virtual display of the page's size.
async function desktopBattle() {
  const deskFile = '/tmp/tarvelmont-desktop-frames.txt';
  const d0 = Date.now();
  await new Promise((ok, fail) => {
    const p = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x768x24', 'build/game/tarvelmont',
                                 '--replay', replay],
                    { env: { ...process.env, TARVELMONT_FRAME_TIMES: deskFile }, stdio: 'ignore' });
    p.on('exit', (code) => (code === 0 ? ok() : fail(new Error(`desktop exited with ${code}`))));
  });
  const times = (await readFile(deskFile, 'utf8')).trim().split('\n').map(Number);
  return { times, fps: times.length / ((Date.now() - d0) / 1000) };
}

// On a shared machine the load drifts over minutes: the two take turns (--rounds N, 1 unless
// given) and each side's frames are pooled, so that neither is measured only in a busy spell.
const roundsArg = process.argv.indexOf('--rounds');
const rounds = roundsArg > 0 ? Math.max(1, Number(process.argv[roundsArg + 1]) || 1) : 1;
const webTimes = [], deskTimes = [], webFpsAll = [], deskFpsAll = [];
for (let r = 0; r < rounds; ++r) {
  const wr = await webBattle();
  const dr = await desktopBattle();
  webTimes.push(...wr.times);
  deskTimes.push(...dr.times);
  webFpsAll.push(wr.fps);
  deskFpsAll.push(dr.fps);
  if (rounds > 1) {
    console.log(`  round ${r + 1}: browser / desktop median ${fixed(stats(wr.times).median / stats(dr.times).median)}x`);
  }
}
await browser.close();
await server.close();
const mean = (v) => v.reduce((a, b) => a + b, 0) / v.length;
const webFps = mean(webFpsAll), deskFps = mean(deskFpsAll);

const w = stats(webTimes), d = stats(deskTimes);
console.log(`battle ${replay}: frames, frame time median / 99th percentile (ms), frames per second`);
console.log(`  browser (headless Chromium, SwiftShader WebGL, drawing finished in the frame): ${w.frames}, ${fixed(w.median, 3)} / ${fixed(w.p99, 3)}, ${fixed(webFps, 1)}`);
console.log(`  desktop (SDL2 under Xvfb, the frame shown):                                   ${d.frames}, ${fixed(d.median, 3)} / ${fixed(d.p99, 3)}, ${fixed(deskFps, 1)}`);
console.log(`  browser / desktop median frame time: ${fixed(w.median / d.median)}x`);
