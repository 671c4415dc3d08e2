// Figures for the web page, in headless Chromium against the built site:
// load to the first screen (new, from the kept files, with the network cut),
// key to the screen updated, the bytes a gzipping host sends and what it
// sends on a second visit, and the page's CPU while the game waits for a key.
//   src/faces/web/build.sh build-web && (cd tests/e2e/web && npm ci)
//   node bench/web_page.mjs build-web/site
import {readdir, readFile} from 'node:fs/promises';
import {gzipSync} from 'node:zlib';
import {join, resolve} from 'node:path';

const site = resolve(process.argv[2] || 'build-web/site');
process.env.KALVENKURU_SITE = site;
const {bootToHub, launch, serve, waitFor} = await import('../tests/e2e/web/browser.js');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figure = (name, value, goal) => console.log(`${name.padEnd(56)} ${value.padStart(10)}   (goal: ${goal})`);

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

  // A second visit: the worker serves the kept files, the host is asked
  // only whether the worker is new. Then the same with the network cut.
  const kept = await chromium.browser.createBrowserContext();
  const visit = await kept.newPage();
  await visit.goto(server.url);
  await visit.evaluate(() => navigator.serviceWorker.ready);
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
  await context.close();

  figure('page load to first screen, median of 10', `${median(loads).toFixed(0)} ms`, 'under 200 ms');
  figure('page load to first screen, slowest', `${Math.max(...loads).toFixed(0)} ms`, 'under 200 ms');
  figure('load to first screen, kept files, median of 10', `${median(warmLoads).toFixed(0)} ms`, 'under 200 ms');
  figure('load to first screen, network cut, median of 10', `${median(offlineLoads).toFixed(0)} ms`, 'under 200 ms');
  figure('load to first screen, network cut, slowest', `${Math.max(...offlineLoads).toFixed(0)} ms`, 'under 200 ms');
  figure('sent by the host on a second visit, median (not gzipped)', `${(median(visitBytes) / 1024).toFixed(1)} KB`,
         'only the check for a new version');
  console.log(`  asked on second visits: ${visitFiles}`);
  figure('key press to screen updated, median of 40', `${median(keys).toFixed(1)} ms`, 'within 16 ms');
  figure('key press to screen updated, slowest', `${Math.max(...keys).toFixed(1)} ms`, 'within 16 ms');
  figure('transferred, gzipped, all files', `${((await transferred()) / 1024).toFixed(0)} KB`, 'under 400 KB');
  figure('main thread busy while waiting for a key', `${busy.toFixed(2)} ms/s`, 'near 0: the cursor blink');
  figure('  of it in script', `${script.toFixed(2)} ms/s`, 'near 0');
} finally {
  await chromium.close();
  await server.close();
}
