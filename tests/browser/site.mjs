// The browser tests' helpers: a static server for the built site, Debian's Chromium started
// through puppeteer-core, and the game's state and design points as the page gives them.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

/// Serves dir (and the extra files, name -> path) on a free local port; resolves to {url,
/// close(), missing} (missing: names that answer 404, to test a failed download).
export async function serve(dir, extra = {}) {
  const missing = new Set();
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const name = path === '/' ? 'index.html' : normalize(path).replace(/^[/\\]+/, '');
    if (missing.has(name) || name.includes('..')) { res.writeHead(404); res.end(); return; }
    try {
      const body = await readFile(extra[name] || join(dir, name));
      res.writeHead(200, { 'Content-Type': TYPES[extname(name)] || 'application/octet-stream',
                           'Content-Length': body.length, 'Cache-Control': 'no-store' });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, missing,
           close: () => new Promise((ok) => server.close(ok)) };
}

/// Debian's Chromium, headless, WebGL on the CPU (SwiftShader). No browser is downloaded, and no
/// name is looked up: a page the game opens in a new tab (the rating page) goes nowhere.
export async function launch() {
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
  // Chromium's sandbox cannot start as root (CI runs as root).
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Pop-ups are blocked as in a player's browser (puppeteer would allow them): a page the game
  // opens must come while the player's touch still counts as one.
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                            headless: true, args, ignoreDefaultArgs: ['--disable-popup-blocking'] });
}

export const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

/// The game's status (frames, engine time, canvas, viewport, what the last frame drew), or null
/// before the game runs.
export async function status(page) {
  return page.evaluate(() => window.tvReady && window.Module && Module._tv_web_status
      ? JSON.parse(Module.UTF8ToString(Module._tv_web_status())) : null);
}

/// Waits (polling every 100 ms, at most `seconds`) until test(status) holds; returns the status.
export async function waitFor(page, what, test, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  let st = null;
  while (Date.now() < until) {
    st = await status(page);
    if (st && test(st)) return st;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last status: ${JSON.stringify(st && {
    frames: st.frames, labels: st.records.filter((r) => r[0] === 'label').map((r) => r[1]).slice(0, 30) })}`);
}

export const drew = (st, name) => st.records.some((r) => r[1] === name);
export const find = (st, name) => st.records.find((r) => r[1] === name);
/// The texts of the labels the last frame drew.
export const labels = (st) => st.records.filter((r) => r[0] === 'label').map((r) => r[1]);

/// A design point (1280 x 768, y up) as a point of the page in CSS pixels.
export async function pagePoint(page, st, x, y) {
  const ratio = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return c.width / c.getBoundingClientRect().width;
  });
  const [vx, vy, vw, vh] = st.viewport;
  return [(vx + (x / 1280) * vw) / ratio, (vy + ((768 - y) / 768) * vh) / ratio];
}

/// A finger's tap at a design point; waits for a few frames so that the game has taken it.
export async function tap(page, x, y) {
  const st = await status(page);
  const [px, py] = await pagePoint(page, st, x, y);
  await page.touchscreen.tap(px, py);
  await waitFor(page, 'frames after a tap', (s) => s.frames >= st.frames + 6, 5);
}

/// Waits until `seconds` of game time (frames of 0.025 s) have run.
export async function waitGame(page, seconds) {
  const st = await status(page);
  const frames = Math.ceil(seconds / 0.025);
  return waitFor(page, `${seconds} s of game time`, (s) => s.frames >= st.frames + frames,
                 seconds * 4 + 10);
}

/// Taps at a design point until test(status) holds (for buttons that wait for an animation
/// before they take a touch); at most `tries` taps.
export async function tapUntil(page, what, x, y, test, tries = 8) {
  for (let i = 0; i < tries; ++i) {
    await tap(page, x, y);
    const st = await waitGame(page, 0.4);
    if (test(st)) return st;
  }
  throw new Error(`${what}: no effect after ${tries} taps at (${x}, ${y})`);
}

/// What a screenshot shows inside a rectangle of its pixels: the share of pixels that are not
/// black, how many distinct colours (4 bits a channel) there are and the mean colour. Decoded by
/// the browser.
export async function look(page, png, rect) {
  return page.evaluate(async ({ b64, rect }) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const [x, y, w, h] = rect || [0, 0, img.width, img.height];
    const d = g.getImageData(x, y, w, h).data;
    let lit = 0;
    const colours = new Set();
    const sum = [0, 0, 0];
    for (let i = 0; i < d.length; i += 4) {
      if (d[i] + d[i + 1] + d[i + 2] > 24) ++lit;
      for (let c = 0; c < 3; ++c) sum[c] += d[i + c];
      colours.add(((d[i] >> 4) << 8) | ((d[i + 1] >> 4) << 4) | (d[i + 2] >> 4));
    }
    return { width: img.width, height: img.height, lit: lit / (w * h), colours: colours.size,
             mean: sum.map((v) => Math.round(v / (w * h))) };
  }, { b64: Buffer.from(png).toString('base64'), rect });
}
