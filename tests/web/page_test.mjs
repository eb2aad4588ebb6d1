// The web build in headless Chromium on a phone's screen (844 x 390, touch):
// menus by taps, a push and a swipe with two fingers at once, level 1-1
// ridden to its end by its committed solution through the page's test
// hook at the page's own rate and at an imagined 120 Hz, the progress
// found again after the tab is closed, the page offline, and the portrait
// notice. Screenshots of each step go to DIR/test-shots.
//   node tests/web/page_test.mjs --dir build-web --tools DIR --solutions data/Solutions
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const args = process.argv.slice(2);
const option = (name) => args[args.indexOf(name) + 1];
const dir = option('--dir'), solutions = option('--solutions');
const puppeteer = createRequire(join(option('--tools'), 'package.json'))('puppeteer-core');
const shots = join(dir, 'test-shots');
mkdirSync(shots, { recursive: true });
const PORT = 18000 + (process.pid % 1000);
const URL_TEST = `http://127.0.0.1:${PORT}/index.html?test`;
const PHONE = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const SCENE_INGAME = 1, SCENE_MENU_A = 3;

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function status(page) {
  const text = await page.evaluate(() => (window.Module && Module.tricklineStatus) || '{}');
  return JSON.parse(text);
}
async function waitStatus(page, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let s = {};
  while (Date.now() < end) {
    s = await status(page);
    if (test(s)) return s;
    await sleep(100);
  }
  return s;
}
async function shot(page, name) { await page.screenshot({ path: join(shots, name + '.png') }); }

// Raw touch events, so two fingers can be down together.
async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([id, x, y]) => ({ id, x, y })) });
}
async function tap(cdp, x, y) {
  await touch(cdp, 'touchStart', [[0, x, y]]);
  await sleep(80);
  await touch(cdp, 'touchEnd', []);
}

async function openPage(browser, query = '') {
  const page = await browser.newPage();  // a browser or one of its contexts
  await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Chrome' });
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  const started = Date.now();
  await page.goto(URL_TEST + query, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.tricklineFirstFrameMs, { timeout: 30000 });
  const firstFrameMs = await page.evaluate(() => Module.tricklineFirstFrameMs);
  return { page, cdp: await page.createCDPSession(), firstFrameMs, wallMs: Date.now() - started };
}

// From the main menu: PLAY, then the first location's panel starts its
// level; `slow` stretches the waits for a game that runs slower than real time.
async function intoFirstLevel(page, cdp, slow = 1, name = '') {
  await waitStatus(page, (s) => s.scene === SCENE_MENU_A, 20000 * slow);
  await sleep(1500 * slow);  // the menu's entrance
  await shot(page, '02-main-menu' + name);
  await tap(cdp, 421, 233);
  await sleep(1500 * slow);
  await shot(page, '03-locations' + name);
  await tap(cdp, 421, 190);
  return waitStatus(page, (s) => s.scene === SCENE_INGAME && typeof s.x === 'number', 20000);
}

async function main() {
  const server = spawn('node', [join(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../../scripts/serve-web.mjs'),
    '--dir', dir, '--host', '127.0.0.1', '--port', String(PORT)], { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((r) => server.stdout.once('data', r));
  const profile = mkdtempSync(join(tmpdir(), 'trickline-web-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--enable-webgl', '--ignore-gpu-blocklist'],
  });
  try {
    await run(browser);
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

async function run(browser) {
  const expected = JSON.parse(readFileSync(join(solutions, 'Location1/Level1.json'), 'utf8'));
  const solution = readFileSync(join(solutions, 'Location1/Level1.txt'), 'utf8');

  let { page, cdp, firstFrameMs, wallMs } = await openPage(browser);
  check('the first frame is drawn within 2 s', firstFrameMs < 2000, `${Math.round(firstFrameMs)} ms after navigation start, ${wallMs} ms wall`);
  await shot(page, '01-first-frame');
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check('the canvas fills the screen at the pixel ratio', canvas[0] === 1688 && canvas[1] === 780, canvas.join('x'));

  let s = await intoFirstLevel(page, cdp);
  check('taps through the menus into level 1-1', s.scene === SCENE_INGAME, JSON.stringify(s));
  await sleep(1500);  // the title and the ready countdown
  await shot(page, '04-level-1-1');

  // Two fingers: the push button held on the left, a swipe up on the right.
  const before = await status(page);
  await touch(cdp, 'touchStart', [[0, 78, 340]]);
  await sleep(300);
  await touch(cdp, 'touchStart', [[0, 78, 340], [1, 600, 250]]);
  await sleep(50);
  await touch(cdp, 'touchMove', [[0, 78, 340], [1, 600, 150]]);
  await sleep(50);
  await touch(cdp, 'touchEnd', [[0, 78, 340]]);
  await sleep(200);
  const inTrick = await status(page);
  await shot(page, '05-push-and-swipe');
  await touch(cdp, 'touchEnd', []);
  const after = await waitStatus(page, (t) => t.x > before.x + 1, 5000);
  check('the two-finger push moves the rider', after.x > before.x + 1, `x ${before.x} -> ${after.x}, speed ${before.speed} -> ${after.speed}`);
  check('the swipe with the push held starts a trick', inTrick.moveType !== before.moveType,
    `move ${before.moveType} -> ${inTrick.moveType}, state ${inTrick.gameState}`);
  const audio = await page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx) ? AL.currentCtx.audioCtx.state : 'none');
  check('sound runs after the first touch', audio === 'running', audio);

  const syncsBefore = await page.evaluate(() => Module.tricklineSyncs);
  await page.evaluate((text) => Module.tricklineReplay(text), solution);
  const riding = await waitStatus(page, (t) => t.replayFrame > 600, 60000);
  check('the game steps 60 times a second at the page\'s own rate', Math.abs(riding.stepsPerSecond - 60) <= 4,
    `${riding.stepsPerSecond} steps and ${riding.framesPerSecond} frames a second`);
  s = await waitStatus(page, (t) => t.replayDone, 180000);
  await shot(page, '06-level-finished');
  check('the solution finishes level 1-1 in the page', s.finished === true && s.replayDone === true,
    `frame ${s.replayFrame}, score ${s.score}, slams ${s.slams}, tokens ${s.tokens}`);
  check('the page run matches the committed outcome', s.score === expected.score && s.slams === expected.slams &&
    s.tokensCollected === expected.tokensCollected, `expected score ${expected.score}, slams ${expected.slams}, tokens ${expected.tokensCollected}; page tokens ${s.tokensCollected}, flags ${s.flagsEarned}`);
  // A file in a subfolder of the save folder (where a race's own best run
  // goes) is stored as well: the game notices it at the end of its frame.
  await page.evaluate(async () => {
    FS.mkdirTree('/save/probe');
    FS.writeFile('/save/probe/kept.txt', 'kept');
    // Two animation frames: a whole game frame has ended after the write.
    for (let i = 0; i < 2; i++) await new Promise((r) => requestAnimationFrame(r));
  });
  // The tab is closed as soon as the page says every save is stored.
  const saved = await page.evaluate(async (n) => {
    for (let i = 0; i < 100 && !(Module.tricklineSyncs > n && Module.tricklineSaved()); i++)
      await new Promise((r) => setTimeout(r, 100));
    return { syncs: Module.tricklineSyncs, saved: Module.tricklineSaved() };
  }, syncsBefore);
  check('the finish is stored in IndexedDB', saved.saved && saved.syncs > syncsBefore,
    `${syncsBefore} -> ${saved.syncs} syncs, saved ${saved.saved}`);
  await page.close();

  // A new tab on the same browser storage: the menu shows the progress.
  ({ page, cdp } = await openPage(browser));
  const probe = await page.evaluate(() => { try { return FS.readFile('/save/probe/kept.txt', { encoding: 'utf8' }); } catch { return 'missing'; } });
  check('a file in a subfolder of the save folder is kept', probe === 'kept', probe);
  const kept = (t) => t.levelsUnlocked >= 2 && t.bestScore11 === expected.score;
  s = await waitStatus(page, (t) => t.scene === SCENE_MENU_A && kept(t), 20000);
  check('the unlock and the best score are kept after the tab is closed', s.scene === SCENE_MENU_A && kept(s),
    `scene ${s.scene}, levels unlocked ${s.levelsUnlocked}, best 1-1 score ${s.bestScore11}`);
  await sleep(1500);
  await tap(cdp, 421, 233);
  await sleep(1500);
  await shot(page, '07-locations-after-reload');

  // Offline: the service worker serves every file.
  const controlled = await page.evaluate(async () => { await navigator.serviceWorker.ready; return true; });
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  const offline = await page.waitForFunction(() => window.Module && Module.tricklineFirstFrameMs, { timeout: 30000 })
    .then(() => true, () => false);
  check('the page starts offline from its service worker', controlled && offline);
  s = await waitStatus(page, (t) => t.scene === SCENE_MENU_A && kept(t), 20000);
  check('the progress is kept over a reload', s.scene === SCENE_MENU_A && kept(s),
    `levels unlocked ${s.levelsUnlocked}, best 1-1 score ${s.bestScore11}`);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  check('the manifest installs a landscape full-screen app with icons', manifest.display === 'fullscreen' &&
    manifest.orientation === 'landscape' && manifest.icons.some((i) => i.sizes === '512x512'));
  await page.setOfflineMode(false);

  await page.setViewport({ ...PHONE, width: 390, height: 844, isLandscape: false });
  await sleep(500);
  await shot(page, '08-portrait');
  const rotate = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
  check('portrait asks to turn the phone', rotate === 'flex', rotate);
  await page.close();

  // A display of 120 Hz, imagined: each animation frame counts as 1/120 s,
  // so a step comes every other frame (the game at half speed here), and
  // the ride ends as it always does. A fresh player, so the menus lead to 1-1.
  const fresh = await browser.createBrowserContext();
  ({ page, cdp } = await openPage(fresh, '&hz=120'));
  s = await intoFirstLevel(page, cdp, 2, '-120hz');
  check('at 120 Hz the menus lead into level 1-1', s.scene === SCENE_INGAME, `scene ${s.scene}`);
  await page.evaluate((text) => Module.tricklineReplay(text), solution);
  const fast = await waitStatus(page, (t) => t.replayFrame > 300, 60000);
  check('at 120 Hz a step comes every other frame', fast.framesPerSecond > 0 &&
    Math.abs(fast.stepsPerSecond * 2 - fast.framesPerSecond) <= 0.1 * fast.framesPerSecond,
    `${fast.stepsPerSecond} steps and ${fast.framesPerSecond} frames a second`);
  s = await waitStatus(page, (t) => t.replayDone, 300000);
  check('the solution at 120 Hz keeps the committed outcome', s.finished === true && s.score === expected.score &&
    s.slams === expected.slams && s.tokensCollected === expected.tokensCollected,
    `score ${s.score}, slams ${s.slams}, tokens ${s.tokensCollected}, frame ${s.replayFrame}`);
  await shot(page, '09-level-finished-120hz');
  await page.close();
  await fresh.close();
}

main().then(() => {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}, (e) => {
  console.log(`FAIL ${e.stack || e}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
