// The browser build's main-thread work a frame while riding, with the CPU
// slowed 4x: 1-1's solution ridden RUNS times in headless Chromium as a
// phone (844 x 390 at twice the pixels), each ride sampled over WINDOWS
// windows of 2 s. Two figures a window: the page's own frame time (the
// game's whole animation-frame callback, Module.tricklineFrameWork) and
// Chromium's main-thread task time (CDP's TaskDuration) over the frames.
// Prints each run's median window and the median over the runs. With
// --profile FILE the first run's windows are also profiled (CDP's
// sampling profiler) into FILE as a .cpuprofile, and the functions with
// the most self time are printed (a build linked with --profiling-funcs
// names the game's own).
//   node scripts/measure-web-frame.mjs [--dir build-web] [--runs 5] [--rate 4] [--windows 5] [--profile FILE]
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const root = join(import.meta.dirname, '..');
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const dir = option('--dir', join(root, 'build-web'));
const runs = Number(option('--runs', 5)), rate = Number(option('--rate', 4)), windows = Number(option('--windows', 5));
const puppeteer = createRequire(join(option('--tools', join(dir, 'test-tools')), 'package.json'))('puppeteer-core');
const solution = readFileSync(join(root, 'data/Solutions/Location1/Level1.txt'), 'utf8');
const profileFile = option('--profile', '');
const PORT = 19000 + (process.pid % 1000);
const PHONE = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const SCENE_MENU_A = 3, SCENE_INGAME = 1;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function status(cdp) {
  const r = await cdp.send('Runtime.evaluate', { expression: "(window.Module && Module.tricklineStatus) || '{}'", returnByValue: true });
  return JSON.parse(r.result.value);
}
async function waitStatus(cdp, test, ms) {
  const end = Date.now() + ms;
  for (let s = {}; Date.now() < end; await sleep(100)) if (test(s = await status(cdp))) return s;
  throw new Error('the page did not get there');
}
async function tap(cdp, x, y) {
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', [{ id: 0, x, y }]);
  await sleep(80);
  await touch('touchEnd', []);
}
// What both clocks say now: the page's summed frame work and Chromium's.
async function sample(cdp) {
  const r = await cdp.send('Runtime.evaluate', { expression: 'JSON.stringify(Module.tricklineFrameWork || {})', returnByValue: true });
  const work = JSON.parse(r.result.value);
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  return { ms: work.ms, frames: work.frames, task: metrics.TaskDuration * 1000 };
}

// Self time by function over a CPU profile, the top `count`, as shares.
function topFunctions(profile, count) {
  const self = new Map(), byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const dt = profile.timeDeltas, total = profile.samples.length;
  profile.samples.forEach((id, i) => {
    const f = byId.get(id).callFrame, name = f.functionName || `(${f.url.split('/').pop() || 'anonymous'})`;
    self.set(name, (self.get(name) || 0) + (dt[i] || 0));
  });
  const sum = [...self.values()].reduce((a, b) => a + b, 0);
  return [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, count)
    .map(([name, us]) => `${(100 * us / sum).toFixed(1).padStart(5)} %  ${name}`).concat(`(${total} samples)`);
}

async function ride(browser, profiled) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Chrome' });
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  await page.goto(`http://127.0.0.1:${PORT}/index.html?test`, { waitUntil: 'load' });
  await waitStatus(cdp, (s) => s.scene === SCENE_MENU_A, 30000);
  await sleep(1500);
  await tap(cdp, 421, 233);  // PLAY
  await sleep(1500);
  await tap(cdp, 421, 190);  // the first location: 1-1
  await waitStatus(cdp, (s) => s.scene === SCENE_INGAME, 20000);
  await page.evaluate((text) => Module.tricklineReplay(text), solution);
  await waitStatus(cdp, (s) => s.replayFrame > 120, 20000);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await sleep(1000);
  if (profiled) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await cdp.send('Profiler.start');
  }
  const figures = [];
  let was = await sample(cdp);
  for (let w = 0; w < windows; ++w) {
    await sleep(2000);
    const now = await sample(cdp);
    const frames = now.frames - was.frames;
    figures.push({ frame: (now.ms - was.ms) / frames, task: (now.task - was.task) / frames, fps: frames / 2 });
    was = now;
  }
  if (profiled) {
    const { profile } = await cdp.send('Profiler.stop');
    writeFileSync(profileFile, JSON.stringify(profile));
    console.log(topFunctions(profile, 25).join('\n'));
  }
  const s = await status(cdp);
  await context.close();
  if (s.replayDone) throw new Error('the ride ended inside the windows');
  return figures;
}

const server = spawn('node', [join(root, 'scripts/serve-web.mjs'), '--dir', dir, '--host', '127.0.0.1', '--port', String(PORT)],
  { stdio: ['ignore', 'pipe', 'inherit'] });
await new Promise((r) => server.stdout.once('data', r));
const profile = mkdtempSync(join(tmpdir(), 'trickline-measure-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--enable-webgl', '--ignore-gpu-blocklist'],
});
const perRun = [];
try {
  for (let r = 0; r < runs; ++r) {
    const figures = await ride(browser, profileFile && r === 0);
    const run = { frame: median(figures.map((f) => f.frame)), task: median(figures.map((f) => f.task)),
      fps: median(figures.map((f) => f.fps)) };
    perRun.push(run);
    console.log(`run ${r + 1}: page frame ${run.frame.toFixed(2)} ms, main-thread tasks ${run.task.toFixed(2)} ms a frame, ` +
      `${run.fps.toFixed(1)} frames a second (windows: ${figures.map((f) => f.frame.toFixed(2)).join(' ')})`);
  }
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`median of ${runs}, CPU slowed ${rate}x: page frame ${median(perRun.map((r) => r.frame)).toFixed(2)} ms, ` +
  `main-thread tasks ${median(perRun.map((r) => r.task)).toFixed(2)} ms a frame`);
