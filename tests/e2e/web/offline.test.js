// The page kept in the browser: installable as an app, playing with the
// network cut once it has been opened, and taking a new version in whole,
// never a page of two versions.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {bootToHub, serve, site, startBrowsing} from './browser.js';

const {chromium} = await startBrowsing();

// A page on a host of its own that the test can change or stop, opened
// again once the page's worker has taken the site in, so that the worker
// serves it. A fresh profile, unless the browser's own one is asked for (a
// private profile's pages are never installed).
async function openKept({privately = true} = {}) {
  const host = await serve();
  const context = privately ? await chromium.browser.createBrowserContext() : null;
  const page = await (context ?? chromium.browser).newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(host.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  return {host, context: context ?? page, page, errors};
}

const caches = (page) => page.evaluate(() => window.caches.keys());
const fetched = (page, name) => page.evaluate((file) => fetch(file).then((response) => response.text()), name);

// Asks the host for a new version of the worker: 'installed' once it is
// taken in whole and waits, 'redundant' when it was given up, 'none' when
// the host has nothing new.
const lookForUpdate = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  const worker = registration.installing || registration.waiting;
  if (!worker) return 'none';
  const settled = () => worker.state === 'installed' || worker.state === 'redundant';
  if (settled()) return worker.state;
  return new Promise((resolve) => worker.addEventListener('statechange', () => settled() && resolve(worker.state)));
});

test('the manifest, its icons and the worker pass the browser\'s check for installing the page', async () => {
  const {host, context, page, errors} = await openKept({privately: false});
  const session = await page.createCDPSession();
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const {url, errors: manifestErrors} = await session.send('Page.getAppManifest');
  assert.equal(url, `${host.url}manifest.webmanifest`);
  assert.deepEqual(manifestErrors, []);
  const manifest = JSON.parse(await readFile(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (source) => {
      const image = await createImageBitmap(await (await fetch(source)).blob());
      return `${image.width}x${image.height}`;
    }, icon.src);
    assert.equal(size, icon.sizes, `${icon.src} is the size the manifest says`);
  }
  assert.deepEqual(errors, []);
  await context.close();
  await host.close();
});

test('a page opened once plays with the network cut: a reload comes from the kept files', async () => {
  const {host, context, page, errors} = await openKept();
  await page.waitForFunction(() => window.kalvenkuru?.firstScreenAt !== null);
  await host.close();
  await page.setOfflineMode(true);
  await page.reload();
  await bootToHub(page);
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new version is taken in only whole, and serves from the next start, never mixed with the old', async () => {
  const {host, context, page, errors} = await openKept();
  const [old] = await caches(page);
  const worker = await readFile(join(site, 'service_worker.js'), 'utf8');
  const module = await readFile(join(site, 'game.js'), 'utf8');
  const newModule = `${module}// the new version\n`;
  const hash = (text) => createHash('sha256').update(text).digest('hex');
  const newWorker = worker.replace(hash(module), hash(newModule)).replace(/const VERSION = '[0-9a-f]+'/,
                                                                          'const VERSION = \'0123456789abcdef\'');
  assert.notEqual(newWorker, worker);

  // The new worker is out before the file it names: the host serves a mix.
  host.published.set('site/service_worker.js', Buffer.from(newWorker));
  assert.equal(await lookForUpdate(page), 'redundant', 'a version with a file not its own is given up');
  assert.deepEqual(await caches(page), [old]);
  assert.equal(await page.$eval('#update', (notice) => notice.hidden), true);

  host.published.set('site/game.js', Buffer.from(newModule));
  assert.equal(await lookForUpdate(page), 'installed');
  assert.equal(await fetched(page, 'game.js'), module, 'the open page is served the old version still');
  await page.waitForSelector('#update:not([hidden])');
  await page.reload();
  assert.equal(await fetched(page, 'game.js'), module, 'a reload beside the old version is still the old one');

  await page.waitForSelector('#update:not([hidden])');
  await Promise.all([page.waitForNavigation(), page.click('#update-now')]);
  assert.equal(await fetched(page, 'game.js'), newModule, 'the new version serves');
  assert.deepEqual(await caches(page), ['kalvenkuru-0123456789abcdef'], 'the old version\'s files are gone');
  await bootToHub(page);
  assert.deepEqual(errors, []);
  await context.close();
  await host.close();
});
