// Figures for the web page, in headless Chromium against the built site:
// load to the first screen (new, beside a page that only fetches the same
// files, from the kept files, with the network cut),
// key to the screen updated, the bytes a gzipping host sends and what it
// sends on a second visit, and the page's CPU while the game waits for a key:
// while the cursor blinks, and once it rests shown (10 s after a key).
//   src/faces/web/build.sh build-web && (cd tests/e2e/web && npm ci)
//   node bench/web_page.mjs build-web/site
import {readdir, readFile} from 'node:fs/promises';
import {readdirSync, readFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';
import {join, resolve} from 'node:path';

const site = resolve(process.argv[2] || 'build-web/site');
process.env.KALVENKURU_SITE = site;
const {bootToHub, launch, serve, waitFor} = await import('../tests/e2e/web/browser.js');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figure = (name, value, goal) => console.log(`${name.padEnd(56)} ${value.padStart(10)}   (goal: ${goal})`);

// CPU seconds and wake-ups (context switches) so far of the whole browser:
// every thread of the browser's process and of every process under it.
function browserUsage(browserPid) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* it has ended */ }
  }
  const inBrowser = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at)) if (at === browserPid) return true;
    return false;
  };
  let cpu = 0;
  let wakeUps = 0;
  for (const pid of parents.keys()) {
    if (!inBrowser(pid)) continue;
    let tasks = [];
    try { tasks = readdirSync(`/proc/${pid}/task`); } catch { continue; }
    for (const task of tasks) {
      try {
        cpu += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
        const status = readFileSync(`/proc/${pid}/task/${task}/status`, 'utf8');
        for (const match of status.matchAll(/^(?:non)?voluntary_ctxt_switches:\s+([0-9]+)/gm)) wakeUps += Number(match[1]);
      } catch { /* it has ended */ }
    }
  }
  return {cpu, wakeUps};
}

// The whole browser's CPU (ms/s) and wake-ups a second over `seconds`,
// after a settling second.
async function browserIdle(browserPid, seconds) {
  await new Promise((done) => setTimeout(done, 1000));
  const start = browserUsage(browserPid);
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const end = browserUsage(browserPid);
  return {cpu: (end.cpu - start.cpu) / seconds * 1000, wakeUps: (end.wakeUps - start.wakeUps) / seconds};
}

// What the host sends, gzipped: everything up to the first screen, and the
// ending's picture, fetched only at the end.
async function transferred() {
  const files = [];
  for (const name of await readdir(site)) if (/\.(html|js|css|wasm)$/.test(name)) files.push(name);
  for (const name of await readdir(join(site, 'data'))) files.push(join('data', name));
  let total = 0;
  const sizes = [];
  for (const name of files) {
    const size = gzipSync(await readFile(join(site, name)), {level: 9}).length;
    sizes.push(`${name} ${(size / 1024).toFixed(1)} KB`);
    total += size;
  }
  console.log(`  gzipped: ${sizes.join(', ')}`);
  return total;
}

const server = await serve();
const chromium = await launch();
try {
  const loads = [];
  for (let i = 0; i < 10; ++i) {
    const context = await chromium.browser.createBrowserContext();  // a cold cache each time
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.kalvenkuru && window.kalvenkuru.firstScreenAt !== null, {polling: 5});
    loads.push(await page.evaluate(() => window.kalvenkuru.firstScreenAt));
    await context.close();
  }

  // What the browser and the host take alone: a page that asks for the files
  // of the first screen and does nothing with them, loaded as the page is.
  const firstScreenFiles = ['style.css', 'kalvenkuru.js', 'game.js', 'kalvenkuru.wasm', 'data/vansu.pal',
                            'data/vansu.kuv'];
  server.published.set('site/fetch_only.html', Buffer.from(`<!doctype html>
<meta charset="utf-8"><title>The first screen's files</title>
<script>
  window.kalvenkuru = {firstScreenAt: null};
  Promise.all(${JSON.stringify(firstScreenFiles)}.map((name) => fetch(name).then((response) => response.arrayBuffer())))
    .then(() => { window.kalvenkuru.firstScreenAt = performance.now(); });
</script>`));
  const fetchesOnly = [];
  for (let i = 0; i < 10; ++i) {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${server.url}fetch_only.html`);
    await page.waitForFunction(() => window.kalvenkuru && window.kalvenkuru.firstScreenAt !== null, {polling: 5});
    fetchesOnly.push(await page.evaluate(() => window.kalvenkuru.firstScreenAt));
    await context.close();
  }

  // A second visit: the worker serves the kept files, the host is asked
  // only whether the worker is new. Then the same with the network cut.
  const kept = await chromium.browser.createBrowserContext();
  const visit = await kept.newPage();
  const firstVisit = server.served.length;
  await visit.goto(server.url);
  await visit.evaluate(() => navigator.serviceWorker.ready);
  const moduleFetches = server.served.slice(firstVisit).filter(({path}) => path.endsWith('/kalvenkuru.wasm')).length;
  const firstScreen = async () => {
    await visit.waitForFunction(() => window.kalvenkuru && window.kalvenkuru.firstScreenAt !== null, {polling: 5});
    return visit.evaluate(() => window.kalvenkuru.firstScreenAt);
  };
  const warmLoads = [];
  const secondVisits = [];
  for (let i = 0; i < 10; ++i) {
    const before = server.served.length;
    await visit.reload();
    warmLoads.push(await firstScreen());
    await new Promise((done) => setTimeout(done, 2000));  // the worker's own check for a new version
    secondVisits.push(server.served.slice(before));
  }
  await visit.setOfflineMode(true);
  const offlineLoads = [];
  for (let i = 0; i < 10; ++i) {
    await visit.reload();
    offlineLoads.push(await firstScreen());
  }
  await kept.close();
  const visitBytes = secondVisits.map((sent) => sent.reduce((sum, {bytes}) => sum + bytes, 0));
  const visitFiles = [...new Set(secondVisits.flat().map(({path}) => path))].join(', ');

  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.url);
  await bootToHub(page);
  const keys = [];
  for (let i = 0; i < 40; ++i) {
    const before = await page.evaluate(() => window.kalvenkuru.presented);
    await page.keyboard.press(i % 2 === 0 ? 'a' : 'Backspace');
    await page.waitForFunction((n) => window.kalvenkuru.presented > n, {polling: 'raf'}, before);
    keys.push(await page.evaluate(() => window.kalvenkuru.lastScreenAt - window.kalvenkuru.lastKeyAt));
  }

  await waitFor(page, 'Minne tahdot mennä?');
  const lastKey = Date.now();
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const metric = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics
    .map(({name, value}) => [name, value]));
  const start = await metric();
  const seconds = 5;
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const end = await metric();
  const busy = (end.TaskDuration - start.TaskDuration) / seconds * 1000;
  const script = (end.ScriptDuration - start.ScriptDuration) / seconds * 1000;
  // The whole browser while the game waits at the hub after the
  // player's keys (which let the page sound): while the cursor blinks, and
  // once it rests; beside the same browser with only an empty page open.
  const browserPid = chromium.browser.process().pid;
  const blinking = await browserIdle(browserPid, 3);
  await new Promise((done) => setTimeout(done, Math.max(0, lastKey + 10500 - Date.now())));
  const idleGame = [];
  for (let round = 0; round < 3; ++round) idleGame.push(await browserIdle(browserPid, seconds));
  await context.close();
  const emptyContext = await chromium.browser.createBrowserContext();
  await (await emptyContext.newPage()).goto('about:blank');
  const idleEmpty = [];
  for (let round = 0; round < 3; ++round) idleEmpty.push(await browserIdle(browserPid, seconds));
  await emptyContext.close();

  figure('page load to first screen, median of 10', `${median(loads).toFixed(0)} ms`, 'at most 150 ms');
  figure('page load to first screen, slowest', `${Math.max(...loads).toFixed(0)} ms`, 'under 200 ms');
  figure('  the same files, fetched by a page doing nothing else', `${median(fetchesOnly).toFixed(0)} ms`,
         'what the browser and the host take');
  figure('load to first screen, kept files, median of 10', `${median(warmLoads).toFixed(0)} ms`, 'under 200 ms');
  figure('load to first screen, network cut, median of 10', `${median(offlineLoads).toFixed(0)} ms`, 'under 200 ms');
  figure('load to first screen, network cut, slowest', `${Math.max(...offlineLoads).toFixed(0)} ms`, 'under 200 ms');
  figure('sent by the host on a second visit, median (not gzipped)', `${(median(visitBytes) / 1024).toFixed(1)} KB`,
         'only the check for a new version');
  console.log(`  asked on second visits: ${visitFiles}`);
  figure('the module sent on a first visit, offline copy included', `${moduleFetches}`, 'once');
  figure('key press to screen updated, median of 40', `${median(keys).toFixed(1)} ms`, 'within 16 ms');
  figure('key press to screen updated, slowest', `${Math.max(...keys).toFixed(1)} ms`, 'within 16 ms');
  figure('transferred, gzipped, all files', `${((await transferred()) / 1024).toFixed(0)} KB`, 'under 400 KB');
  figure('main thread busy while the cursor blinks', `${busy.toFixed(2)} ms/s`, 'near 0: the cursor blink');
  figure('  of it in script', `${script.toFixed(2)} ms/s`, 'near 0');
  const emptyCpu = median(idleEmpty.map(({cpu}) => cpu));
  const emptyWakeUps = median(idleEmpty.map(({wakeUps}) => wakeUps));
  figure('whole browser, an empty page, median of 3', `${emptyCpu.toFixed(1)} ms/s`, 'what a browser costs');
  figure('  wake-ups a second', `${emptyWakeUps.toFixed(0)}`, 'what a browser costs');
  figure('whole browser, the cursor blinking at the hub', `${blinking.cpu.toFixed(1)} ms/s`,
         'any change shown 4 times a second');
  figure('  wake-ups a second', `${blinking.wakeUps.toFixed(0)}`, 'any change shown 4 times a second');
  figure('whole browser, the game waiting at the hub, median', `${median(idleGame.map(({cpu}) => cpu)).toFixed(1)} ms/s`,
         `at most 2x the empty page: ${(2 * emptyCpu).toFixed(1)} ms/s`);
  figure('  wake-ups a second', `${median(idleGame.map(({wakeUps}) => wakeUps)).toFixed(0)}`,
         `at most 2x the empty page: ${(2 * emptyWakeUps).toFixed(0)}`);
} finally {
  await chromium.close();
  await server.close();
}
