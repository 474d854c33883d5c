// The browser build against the desktop program on the same machine: frame time (median, 99th
// percentile) and frames per second over a whole recorded battle, the time from opening the
// page to the world map, and what a phone downloads. A benchmark, not a test: it prints figures.
//   node bench/web/web_bench.mjs [REPLAY]   (from the repository, after ./setup.sh web-build and
//                                            the desktop build in build/)
import { spawn } from 'node:child_process';
import { readFile, readdir, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { basename, join } from 'node:path';
import { drew, launch, serve, sleep, status, waitFor } from '../../tests/browser/site.mjs';

const replay = process.argv[2] || 'tests/data/replays/level3.replay';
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

// From opening the page to the map's buttons and level icons drawn, five times.
const mapTimes = [];
for (let i = 0; i < 5; ++i) {
  const ctx = await browser.createBrowserContext();
  const page = await ctx.newPage();
  await page.setViewport({ width: 1280, height: 768 });
  const t0 = Date.now();
  await page.goto(server.url + '?records');
  await waitFor(page, 'the map', (s) => drew(s, 'maps/ic1.png') && drew(s, 'maps/button_upgrade.png'),
                30);
  mapTimes.push((Date.now() - t0) / 1000);
  await ctx.close();
}
mapTimes.sort((a, b) => a - b);
console.log(`page to world map: median ${fixed(mapTimes[2])} s (runs: ${mapTimes.map((t) => fixed(t)).join(', ')})`);

// The recorded battle in the page, in real time.
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 768 });
await page.goto(`${server.url}?finish&replay=${basename(replay)}`);
await page.waitForFunction(() => window.tvReady, { timeout: 30000 });
const webTimes = [];
const t0 = Date.now();
let first = null;
for (;;) {
  await sleep(2000);
  const got = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._tv_web_frame_times())));
  webTimes.push(...got);
  const st = await status(page);
  if (!first && st) first = { at: Date.now(), frames: st.frames };
  const ended = await page.evaluate(() => getComputedStyle(document.getElementById('message')).display !== 'none');
  if (ended || Date.now() - t0 > 600000) break;
}
const last = await status(page);
const webFps = (last.frames - first.frames) / ((Date.now() - first.at) / 1000);
await browser.close();
await server.close();

// The same battle in the desktop program under a virtual display.
const deskFile = '/tmp/tarvelmont-desktop-frames.txt';
const d0 = Date.now();
await new Promise((ok, fail) => {
  const p = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x768x24', 'build/game/tarvelmont',
                               '--replay', replay],
                  { env: { ...process.env, TARVELMONT_FRAME_TIMES: deskFile }, stdio: 'ignore' });
  p.on('exit', (code) => (code === 0 ? ok() : fail(new Error(`desktop exited with ${code}`))));
});
const deskTimes = (await readFile(deskFile, 'utf8')).trim().split('\n').map(Number);
const deskFps = deskTimes.length / ((Date.now() - d0) / 1000);

const w = stats(webTimes), d = stats(deskTimes);
console.log(`battle ${replay}: frames, frame time median / 99th percentile (ms), frames per second`);
console.log(`  browser (headless Chromium, SwiftShader WebGL, drawing finished in the frame): ${w.frames}, ${fixed(w.median, 3)} / ${fixed(w.p99, 3)}, ${fixed(webFps, 1)}`);
console.log(`  desktop (SDL2 under Xvfb, the frame shown):                                   ${d.frames}, ${fixed(d.median, 3)} / ${fixed(d.p99, 3)}, ${fixed(deskFps, 1)}`);
console.log(`  browser / desktop median frame time: ${fixed(w.median / d.median)}x`);
