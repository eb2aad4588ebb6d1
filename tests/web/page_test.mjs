// The web build in headless Chromium on a phone's screen (844 x 390, touch),
// with sound allowed only after a user's gesture and real touch events:
// menus by taps (the first one starts the sound and full screen), a push
// and a swipe with two fingers at once, level 1-1 ridden to its end by its
// committed solution through the page's test hook at the page's own rate
// (3 s of it with the CPU slowed 4x, to time a frame's main-thread work)
// and at an imagined 120 Hz, a ride that loses and gets back its WebGL
// context, turns upright and leaves full screen, the progress found again
// after the tab is closed, the page offline, a failed download tried
// again, the page over plain http on a network name, and a first visit
// over a 10 Mbit/s, 60 ms link with the CPU slowed 4x. Screenshots of
// each step go to DIR/test-shots.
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
const MENU_PAUSE = 3;
const FILES = ['index.html', 'index.js', 'index.wasm', 'index.data'];

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page read through CDP with no user gesture: puppeteer's evaluate
// hands the page one, and sound would then start without a touch.
const sessions = new WeakMap();
async function peek(page, expression) {
  const cdp = sessions.get(page);
  if (!cdp) return page.evaluate(expression);
  const r = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true, userGesture: false });
  return r.result.value;
}
async function waitPeek(page, expression, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await peek(page, expression)) return true;
    await sleep(50);
  }
  return false;
}
async function status(page) {
  return JSON.parse(await peek(page, "(window.Module && Module.tricklineStatus) || '{}'"));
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

// How many colours a screenshot holds, on a grid of samples: a blank
// canvas has one or two, a drawn ride hundreds.
async function coloursOnScreen(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height), g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data, seen = new Set();
    for (let y = 0; y < img.height; y += 7)
      for (let x = 0; x < img.width; x += 7) {
        const i = (y * img.width + x) * 4;
        seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
      }
    return seen.size;
  }, png);
}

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
  const cdp = await page.createCDPSession();
  sessions.set(page, cdp);
  const started = Date.now();
  await page.goto(URL_TEST + query, { waitUntil: 'load' });
  if (!await waitPeek(page, 'window.Module && Module.tricklineFirstFrameMs', 30000)) throw new Error('no first frame');
  const firstFrameMs = await peek(page, 'Module.tricklineFirstFrameMs');
  return { page, cdp, firstFrameMs, wallMs: Date.now() - started };
}

// The server compresses a file off the request path after its first
// request: asked until every file comes compressed, so the timed visits
// get what a running server gives.
async function warmServer() {
  const end = Date.now() + 120000;
  for (const name of FILES) {
    while (Date.now() < end) {
      const res = await fetch(`http://127.0.0.1:${PORT}/${name}`, { headers: { 'Accept-Encoding': 'br, gzip' } });
      await res.arrayBuffer();
      if (res.headers.get('content-encoding') === 'br') break;
      await sleep(500);
    }
  }
}

// From the main menu: PLAY, then the first location's panel starts its
// level; `slow` stretches the waits for a game that runs slower than real time.
async function intoFirstLevel(page, cdp, slow = 1, name = '') {
  await waitStatus(page, (s) => s.scene === SCENE_MENU_A, 20000 * slow);
  await sleep(1500 * slow);  // the menu's entrance
  await shot(page, '02-main-menu' + name);
  const audio = "(typeof AL !== 'undefined' && AL.currentCtx) ? AL.currentCtx.audioCtx.state : 'none'";
  const before = await peek(page, audio);
  await tap(cdp, 421, 233);
  if (!name) {
    await sleep(300);
    const after = await peek(page, audio);
    const full = await peek(page, '!!document.fullscreenElement');
    const canvas = await peek(page, "Module.canvas.width + 'x' + Module.canvas.height");
    check('sound starts on the first touch', before === 'suspended' && after === 'running', `${before} -> ${after}`);
    check('the first tap in landscape goes full screen', full, `canvas ${canvas}`);
  }
  await sleep(1500 * slow);
  await shot(page, '03-locations' + name);
  await tap(cdp, 421, 190);
  return waitStatus(page, (s) => s.scene === SCENE_INGAME && typeof s.x === 'number', 20000);
}

// The page's own main-thread time a frame (the game's animation-frame
// callback) over 3 s of the ride with the CPU slowed 4x.
async function riddenSlowly(page, cdp) {
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await sleep(500);
  const before = JSON.parse(await peek(page, 'JSON.stringify(Module.tricklineFrameWork)'));
  await sleep(3000);
  const after = JSON.parse(await peek(page, 'JSON.stringify(Module.tricklineFrameWork)'));
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const frames = after.frames - before.frames;
  return { ms: frames > 0 ? (after.ms - before.ms) / frames : Infinity, frames };
}

async function main() {
  const server = spawn('node', [join(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../../scripts/serve-web.mjs'),
    '--dir', dir, '--host', '127.0.0.1', '--port', String(PORT)], { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((r) => server.stdout.once('data', r));
  const profile = mkdtempSync(join(tmpdir(), 'trickline-web-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--enable-webgl', '--ignore-gpu-blocklist',
      // As a phone's browser: no sound before a gesture. (Here the policy
      // named user-gesture-required holds back media elements only; an
      // AudioContext runs under it without a gesture.)
      '--autoplay-policy=document-user-activation-required',
      // A name that is no loopback address: plain http there is not secure.
      '--host-resolver-rules=MAP trickline.test 127.0.0.1'],
  });
  try {
    await run(browser);
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

// Level 1-1 ridden again: the WebGL context lost and given back, the phone
// turned upright and back, full screen left.
async function midRide(page, solution) {
  await page.evaluate((text) => Module.tricklineReplay(text), solution);
  let s = await waitStatus(page, (t) => t.replayFrame > 300, 60000);
  const drawn = await coloursOnScreen(page);
  await page.evaluate(() => {
    const gl = Module.canvas.getContext('webgl2') || Module.canvas.getContext('webgl');
    window.loseContext = gl.getExtension('WEBGL_lose_context');
    loseContext.loseContext();
  });
  await sleep(500);
  const blank = await coloursOnScreen(page);
  await page.evaluate(() => loseContext.restoreContext());
  const frameAtRestore = (await status(page)).replayFrame;
  await page.waitForFunction(() => Module.tricklineGraphicsRenewed > 0, { timeout: 10000 }).catch(() => {});
  s = await waitStatus(page, (t) => t.replayFrame > frameAtRestore + 60, 10000);
  await sleep(300);
  const restored = await coloursOnScreen(page);
  await shot(page, '10-restored-after-context-loss');
  const renewed = await page.evaluate(() => Module.tricklineGraphicsRenewed);
  check('a lost WebGL context comes back and the ride is drawn again', renewed === 1 && blank <= 3 && restored > 100,
    `${drawn} colours drawn, ${blank} while lost, ${restored} after; renderer made again ${renewed} times; frame ${s.replayFrame}`);

  // Upright mid-ride: the run pauses behind the notice and stays paused.
  await page.setViewport({ ...PHONE, width: 390, height: 844, isLandscape: false });
  const upright = await waitStatus(page, (t) => t.popup === MENU_PAUSE, 3000);
  await sleep(1000);
  const later = await status(page);
  await shot(page, '08-portrait-over-paused-ride');
  const rotate = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
  check('upright mid-ride pauses the run behind the notice', upright.popup === MENU_PAUSE && later.x === upright.x &&
    rotate === 'flex', `popup ${upright.popup}, x ${upright.x} -> ${later.x} a second on, notice ${rotate}`);
  await page.setViewport(PHONE);
  await sleep(500);
  s = await status(page);
  await shot(page, '08b-landscape-again');
  check('turned back, the pause popup is there', s.popup === MENU_PAUSE && s.x === later.x, `popup ${s.popup}, x ${s.x}`);

  // A new ride, then out of full screen (as the back gesture would).
  await page.evaluate((text) => Module.tricklineReplay(text), solution);
  s = await waitStatus(page, (t) => t.replayFrame > 120 && t.popup !== MENU_PAUSE, 30000);
  const wasFull = await page.evaluate(async () => {
    const full = !!document.fullscreenElement;
    if (full) await document.exitFullscreen();
    return full;
  });
  s = await waitStatus(page, (t) => t.popup === MENU_PAUSE, 3000);
  check('leaving full screen pauses the run', wasFull && s.popup === MENU_PAUSE, `full screen ${wasFull}, popup ${s.popup}`);

  // The page's notes are not text: no selection, no long-press menu.
  const notes = await page.evaluate(() => ['loading', 'rotate'].map((id) => {
    const el = document.getElementById(id);
    const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    el.dispatchEvent(e);
    return `${id}: ${getComputedStyle(el).userSelect} ${e.defaultPrevented ? 'no menu' : 'menu'}`;
  }));
  check('the notes cannot be selected nor long-pressed', notes.every((n) => n.endsWith('none no menu')), notes.join(', '));
  const persisted = await page.evaluate(async () => typeof Module.tricklineStoragePersisted === 'object'
    ? String(await Module.tricklineStoragePersisted) : 'never asked');
  check('the page asks for its storage to be kept', persisted === 'true' || persisted === 'false', `answer ${persisted}`);
}

// A fresh visitor whose data download fails once: a message, a button,
// and the game after it.
async function failedDownload(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Chrome' });
  await page.setRequestInterception(true);
  let failOnce = true;
  page.on('request', (r) => {
    if (failOnce && r.url().includes('index.data')) {
      failOnce = false;
      r.abort('connectionreset');
    } else {
      r.continue();
    }
  });
  await page.goto(URL_TEST, { waitUntil: 'load' });
  await page.waitForFunction(() => Module.tricklineLoadFailed, { timeout: 10000 }).catch(() => {});
  const shown = await page.evaluate(() => [document.getElementById('loading-text').textContent,
    !!document.querySelector('#loading button')]);
  await shot(page, '11-download-failed');
  const box = await (await page.$('#loading button'))?.boundingBox();
  const cdp = await page.createCDPSession();
  if (box) await tap(cdp, box.x + box.width / 2, box.y + box.height / 2);
  const started = await page.waitForFunction(() => Module.tricklineFirstFrameMs, { timeout: 30000 }).then(() => true, () => false);
  check('a failed download says so, and its button tries again', shown[1] && /could not be loaded/.test(shown[0]) && started,
    `"${shown[0]}", button ${shown[1]}, started after the try ${started}`);
  await context.close();
}

// Plain http on a name that is not the loopback address.
async function insecurePage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Chrome' });
  await page.goto(`http://trickline.test:${PORT}/index.html?test`, { waitUntil: 'load' });
  const said = await page.evaluate(() => ({ secure: window.isSecureContext, notes: document.querySelectorAll('#insecure').length,
    text: document.getElementById('insecure')?.textContent || '', height: document.getElementById('insecure')?.offsetHeight }));
  await shot(page, '12-not-secure');
  check('over plain http on a network name the page says it is not secure, once and small', !said.secure &&
    said.notes === 1 && /not a secure page/i.test(said.text) && said.height < 50, JSON.stringify(said));
  await context.close();
}

// A first visit over a phone's link: 10 Mbit/s down, 60 ms each way, the
// CPU slowed 4x. The figures are printed; the progress must show.
async function throttledVisit(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Chrome' });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 60,
    downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  let moved = 0;
  const beforeFirstFrame = [];
  cdp.on('Network.loadingFinished', (e) => { moved += e.encodedDataLength; });
  cdp.on('Network.responseReceived', (e) => beforeFirstFrame.push(e.response.url.split('/').pop()));
  const started = Date.now();
  await page.goto(URL_TEST, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => Module.tricklineLoaded && Module.tricklineLoaded.at(-1) > 2e6, { timeout: 60000 }).catch(() => {});
  await shot(page, '00-loading-progress');
  const midway = await page.evaluate(() => document.getElementById('loading-bytes').textContent);
  await page.waitForFunction(() => Module.tricklineFirstFrameMs, { timeout: 90000 }).catch(() => {});
  const firstFrame = Date.now() - started, movedFirst = moved, filesFirst = [...beforeFirstFrame];
  const s = await waitStatus(page, (t) => t.scene === SCENE_MENU_A, 60000);
  const menu = Date.now() - started;
  const loaded = await page.evaluate(() => [Module.tricklineLoaded.length, Module.tricklineLoaded.at(-1)]);
  check('a slow download shows its progress in bytes against the total', loaded[0] > 10 && / of \d/.test(midway),
    `"${midway}" midway; ${loaded[0]} steps, ${loaded[1]} bytes in the end`);
  check('over 10 Mbit/s, 60 ms with the CPU slowed 4x the main menu comes', s.scene === SCENE_MENU_A,
    `first frame ${firstFrame} ms, main menu ${menu} ms; ${(movedFirst / 1e6).toFixed(2)} MB moved before the first frame ` +
    `(${filesFirst.join(' ')})`);
  const later = await waitPeek(page, "Module.tricklineLaterLoaded && FS.stat('/data/sounds/soundLand.wav').size > 0", 30000);
  const laterAt = Date.now() - started;
  const menuMusic = await waitPeek(page, "Module.tricklineMusicFetched && Module.tricklineMusicFetched.includes('musicMenu.ogg') && " +
    "FS.stat('/data/sounds/musicMenu.ogg').size > 0", 30000);
  const musicAt = Date.now() - started;
  check('the clips, then the music come after the first frame, the menu\'s piece first', later && menuMusic &&
    !filesFirst.some((f) => /\.ogg$|^later\./.test(f)),
    `later package in at ${laterAt} ms, menu music at ${musicAt} ms; ${(moved / 1e6).toFixed(2)} MB moved by then`);
  await context.close();
}

async function run(browser) {
  const expected = JSON.parse(readFileSync(join(solutions, 'Location1/Level1.json'), 'utf8'));
  const solution = readFileSync(join(solutions, 'Location1/Level1.txt'), 'utf8');

  await warmServer();  // and no compressing behind the rides' backs
  let { page, cdp, firstFrameMs, wallMs } = await openPage(browser);
  check('the first frame is drawn within 2 s', firstFrameMs < 2000, `${Math.round(firstFrameMs)} ms after navigation start, ${wallMs} ms wall`);
  await shot(page, '01-first-frame');
  const canvas = await peek(page, '[Module.canvas.width, Module.canvas.height]');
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

  const syncsBefore = await page.evaluate(() => Module.tricklineSyncs);
  await page.evaluate((text) => Module.tricklineReplay(text), solution);
  const riding = await waitStatus(page, (t) => t.replayFrame > 600, 60000);
  check('the game steps 60 times a second at the page\'s own rate', Math.abs(riding.stepsPerSecond - 60) <= 4,
    `${riding.stepsPerSecond} steps and ${riding.framesPerSecond} frames a second`);
  const work = await riddenSlowly(page, cdp);
  check('with the CPU slowed 4x a riding frame\'s main-thread work fits in a 60 Hz frame', work.ms < 1000 / 60,
    `${work.ms.toFixed(2)} ms a frame over ${work.frames} frames; scripts/measure-web-frame.mjs gives the median of five`);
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
  await midRide(page, solution);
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
  const music = offline && await waitPeek(page, 'Module.tricklineMusicFetched && Module.tricklineMusicFetched.length', 10000) &&
    await waitPeek(page, "FS.readdir('/data/sounds').filter((n) => n.endsWith('.ogg')).length >= 6", 10000) &&
    await waitPeek(page, 'Module.tricklineLaterLoaded', 1000);
  check('the page starts offline from its service worker, its music too', controlled && offline && music,
    `sounds ${await peek(page, "FS.readdir('/data/sounds').length")}, music ${await peek(page, "FS.readdir('/data/sounds').filter((n) => n.endsWith('.ogg')).join(' ')")}`);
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

  await failedDownload(browser);
  await insecurePage(browser);
  await throttledVisit(browser);
}

main().then(() => {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}, (e) => {
  console.log(`FAIL ${e.stack || e}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
