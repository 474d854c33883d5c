// The host the game carries in the browser, as a player meets it on the world map: the rewarded
// video (its countdown, its close button that pays nothing, the reward when watched to the end),
// the store's confirmation of a coin pack (bought, cancelled, or left with the back key), the
// toasts, the browser's back button as the game's back key, the coins kept over a reload, the
// offline answer, and the rating and download pages opened in a new tab for http(s) addresses
// only. One page of its own; nothing reaches the network (the browser resolves no names).
import { drew, find, labels, look, pagePoint, sleep, status, tap, waitFor, waitGame } from
  './site.mjs';

const PROFILE = 'tarvelmont.profile';
// Past the tutorial, level 3 the frontier, 1234 coins, the free-coins video due (its stamp 300 s
// old): a video pays (3 + 50) x 4 = 212 coins.
const START_COINS = 1234;
const VIDEO_COINS = 212;
// What the page's environment gives the host: a rating page that is no web address, which it
// must refuse for its own, and a download page over plain http.
const ENV = { TARVELMONT_RATE_URL: 'javascript:alert(1)',
              TARVELMONT_DOWNLOAD_URL: 'http://downloads.tarvelmont.example/games?from=web' };
const RATE_PAGE = 'https://tarvelmont.example/rate';

// Design points of what is touched (the map's menu and coin shop, the host's own buttons).
const FREE_COINS = [620, 630], ADD_COINS = [370, 710], RATE = [932, 712], DOWNLOAD = [1180, 712];
const PACK = (i) => [400 + 160 * i, 400];
const CLOSE_VIDEO = [1220, 710], BUY = [520, 290], CANCEL = [760, 290], QUIT_NO = [840, 350];
const QUIT = 'Are you sure you want to exit?';

/// The profile of a returning player, written before the page's first script and only when the
/// page has none yet (a reload keeps what the game saved); and the host's environment.
function prepare(page) {
  return page.evaluateOnNewDocument((profile, stamp, env) => {
    if (localStorage.getItem(profile) === null) {
      const bits = new DataView(new ArrayBuffer(8));
      bits.setFloat64(0, stamp);
      const q = bits.getBigUint64(0).toString(16).padStart(16, '0');
      localStorage.setItem(profile, `tarvelmont-profile 1\nb n 0\nd q ${q}\ni x 3\ni z 1234\nend 4\n`);
    }
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (m) => {
        if (m !== module) (m.preRun = m.preRun || []).push(() => Object.assign(ENV, env));
        module = m;
      },
    });
  }, PROFILE, Date.now() / 1000 - 300, ENV);
}

const storedCoins = (page) => page.evaluate((key) => {
  const m = /\ni z (-?\d+)\n/.exec(localStorage.getItem(key) || '');
  return m ? Number(m[1]) : null;
}, PROFILE);
const shows = (st, text) => labels(st).includes(text);
const countdown = (st) => {
  const t = labels(st).find((l) => /^Reward in \d+ s$/.test(l));
  return t === undefined ? undefined : Number(t.split(' ')[2]);
};
const freeCoinsShown = (st) => {
  const r = find(st, 'maps/bfc.png');
  return !!r && r[3] < 768;
};

/// Taps a button that opens a page in a new tab; resolves to the tab's address once the tab is
/// there, closes the tab and brings the game back to the front.
async function tapOpening(page, [x, y]) {
  const game = page.target();
  const opened = page.browserContext().waitForTarget(
      (t) => t !== game && t.type() === 'page' && t.url() !== 'about:blank', { timeout: 5000 });
  const [px, py] = await pagePoint(page, await status(page), x, y);
  await page.touchscreen.tap(px, py);
  const tab = await opened.catch(() => null);
  if (!tab) return null;
  const url = tab.url();
  await (await tab.page())?.close();
  await page.bringToFront();
  const st = await status(page);
  await waitFor(page, 'the game again', (s) => !s.hidden && s.frames > st.frames + 6, 10);
  return url;
}

export async function hostChecks({ check, open, expect, shot, url }) {
  const { context, page } = await open();
  const consoleLines = [];
  // The map takes touches once it says so (its staged loading is over).
  let ready = 0;
  page.on('console', (m) => {
    consoleLines.push(m.text());
    if (m.text() === 'scene: world map ready') ++ready;
  });
  const mapReady = async (times) => {
    for (const until = Date.now() + 30000; ready < times; await sleep(50)) {
      if (Date.now() > until) throw new Error('the world map never said it was ready');
    }
  };
  await prepare(page);

  await check("the map of a returning player, its free-coins video offered", async () => {
    await page.goto(url + '?records');
    await mapReady(1);
    await waitFor(page, 'the free-coins button', freeCoinsShown, 5);
    expect(consoleLines.some((l) => l.includes('TARVELMONT_RATE_URL is not an http(s) address')),
           'the host took a rating page that is no web address');
  });

  await check('offline, the video button only says so', async () => {
    await page.setOfflineMode(true);
    expect(await page.evaluate(() => navigator.onLine) === false, 'the page is not offline');
    await tap(page, ...FREE_COINS);
    const st = await waitFor(page, 'the offline toast', (s) => shows(s, 'No Internet Connection'), 5);
    expect(countdown(st) === undefined, 'a video started offline');
    await page.setOfflineMode(false);
  });

  await check('the rewarded video counts down; closed early it pays nothing', async () => {
    await tap(page, ...FREE_COINS);
    let st = await waitFor(page, 'the video', (s) => countdown(s) !== undefined, 5);
    const first = countdown(st);
    expect(first >= 4 && shows(st, 'Rewarded video'), `the video opened at "${first}"`);
    const png = await shot(page, 'host-video.png');
    const { width: w, height: h } = await look(page, png);
    // The video covers the map (dark), its close button is the host's grey.
    const middle = await look(page, png, [0, Math.round(h / 3), w, Math.round(h / 3)]);
    expect(Math.max(...middle.mean) < 60, `the video leaves the map showing (${middle.mean})`);
    const button = await look(page, png, [Math.round(w * 1176 / 1280), Math.round(h * 12 / 768),
                                          Math.round(w * 20 / 1280), Math.round(h * 20 / 768)]);
    expect(button.mean.every((c, i) => Math.abs(c - [110, 110, 120][i]) < 12),
           `the close button is ${button.mean}, not grey`);
    st = await waitGame(page, 1.5);
    expect(countdown(st) < first, `the countdown stands at ${countdown(st)}`);
    await tap(page, ...CLOSE_VIDEO);
    st = await waitGame(page, 0.2);
    expect(countdown(st) === undefined, 'the close button left the video open');
    expect(shows(st, String(START_COINS)) && await storedCoins(page) === START_COINS,
           'a video closed early paid');
    expect(freeCoinsShown(st), 'the free-coins button went away for a video not watched');
  });

  await check('watched to the end the video pays, says so, and the toast goes', async () => {
    await tap(page, ...FREE_COINS);
    await waitFor(page, 'the video', (s) => countdown(s) !== undefined, 5);
    const st = await waitFor(page, 'the reward', (s) => shows(s, `Add ${VIDEO_COINS} Coins`), 10);
    await shot(page, 'host-reward.png');
    const coins = START_COINS + VIDEO_COINS;
    expect(shows(st, String(coins)), `the map does not show ${coins} coins`);
    expect(await storedCoins(page) === coins, 'the reward was not saved');
    expect(!freeCoinsShown(st), 'the free-coins button stays after a paid video');
    await waitFor(page, 'the toast to go', (s) => !shows(s, `Add ${VIDEO_COINS} Coins`), 5);
  });

  const bought = START_COINS + VIDEO_COINS + 5000;
  await check('a coin pack: bought through the store dialog, cancelled, left with the back key',
              async () => {
    const openDialog = async (pack, coins) => {
      await tap(page, ...ADD_COINS);
      await waitFor(page, 'the coin shop', (s) => drew(s, 'buycard/tbc.png'), 5);
      await tap(page, ...PACK(pack));
      return waitFor(page, 'the store dialog', (s) => shows(s, `${coins} coins`), 5);
    };
    let st = await openDialog(0, 5000);
    expect(shows(st, 'Price: $0.99') && shows(st, 'Store'), 'the dialog shows no price');
    const png = await shot(page, 'host-store.png');
    const { width: w, height: h } = await look(page, png);
    // The Buy button's blue, left of the dialog's middle.
    const buy = await look(page, png, [Math.round(w * 480 / 1280), Math.round(h * 440 / 768),
                                       Math.round(w * 16 / 1280), Math.round(h * 16 / 768)]);
    expect(buy.mean.every((c, i) => Math.abs(c - [40, 110, 200][i]) < 16),
           `the Buy button is ${buy.mean}, not blue`);
    await tap(page, ...BUY);
    st = await waitFor(page, 'the coins', (s) => shows(s, String(bought)), 5);
    expect(!shows(st, '5000 coins'), 'the dialog stayed after Buy');
    expect(await storedCoins(page) === bought, 'the pack was not saved');

    await openDialog(1, 25000);
    await tap(page, ...CANCEL);
    st = await waitFor(page, 'the dialog to close', (s) => !shows(s, '25000 coins'), 5);
    expect(shows(st, String(bought)), 'a cancelled pack changed the coins');

    await openDialog(2, 100000);
    await page.keyboard.press('Escape');
    st = await waitFor(page, 'the dialog to close', (s) => !shows(s, '100000 coins'), 5);
    expect(!shows(st, QUIT), 'the back key reached the map too');
    expect(shows(st, String(bought)) && await storedCoins(page) === bought,
           'a pack left with the back key changed the coins');
  });

  await check("the browser's back button is the game's back key, and the page stays", async () => {
    const address = page.url();
    for (let i = 0; i < 2; ++i) {  // the page's own history entry is put back each time
      await page.goBack();
      await waitFor(page, 'the quit dialog', (s) => shows(s, QUIT), 5);
      expect(page.url() === address, `the page went to ${page.url()}`);
      await tap(page, ...QUIT_NO);
      await waitFor(page, 'the quit dialog to close', (s) => !shows(s, QUIT), 5);
    }
  });

  await check('the coins of the video and the pack are there after a reload', async () => {
    await page.reload();
    await mapReady(2);
    const st = await status(page);
    expect(shows(st, String(bought)), `the map shows ${labels(st).filter((t) => /^\d+$/.test(t))}`);
  });

  await check('the rating and download pages open in a new tab, web addresses only', async () => {
    const rate = await tapOpening(page, RATE);
    expect(rate === RATE_PAGE, `the rate button opened ${rate}`);
    const download = await tapOpening(page, DOWNLOAD);
    expect(download === ENV.TARVELMONT_DOWNLOAD_URL, `the download button opened ${download}`);
  });

  await context.close();
}
