// The page's words where the page is opened: its own words follow the
// browser's language (the game's never do), and a page opened from a file
// says how to serve it instead of staying black.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {join} from 'node:path';
import {bootToHub, rows, site, startBrowsing, waitForMode} from './browser.js';

const {server, chromium} = await startBrowsing();

// A page in a fresh profile whose browser prefers `languages`.
async function openIn(languages, url = server.url) {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride',
                     {userAgent: await chromium.browser.userAgent(), acceptLanguage: languages});
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  return {page, context, errors};
}

const chrome = (page) => page.evaluate(() => ({
  help: document.querySelector('#help-keys').textContent,
  fullscreen: document.querySelector('#fullscreen').textContent,
  title: document.querySelector('#fullscreen').title,
  savesEmpty: document.querySelector('#saves-empty').textContent,
  restart: document.querySelector('#restart').textContent,
  lang: document.querySelector('#fullscreen').lang,
}));

test('the page\'s words follow the browser\'s language, the game stays Finnish', async () => {
  const table = [
    ['fi-FI,fi', {fullscreen: 'Koko näyttö', title: 'Koko näyttö (F11)', restart: 'Aloita alusta', lang: ''}],
    ['en-US,en', {fullscreen: 'Full screen', title: 'Full screen (F11)', restart: 'Start again', lang: 'en'}],
    ['sv-SE', {fullscreen: 'Koko näyttö', title: 'Koko näyttö (F11)', restart: 'Aloita alusta', lang: ''}],
  ];
  for (const [languages, expected] of table) {
    const {page, context, errors} = await openIn(languages);
    await bootToHub(page);
    const shown = await chrome(page);
    for (const [key, word] of Object.entries(expected)) assert.equal(shown[key], word, `${key} for ${languages}`);
    assert.ok(shown.help.length > 20 && shown.savesEmpty.length > 20, `help and saves told for ${languages}`);
    assert.equal((await rows(page))[9].trimEnd(), 'Minne tahdot mennä?', `the game's own words for ${languages}`);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('the dialog that offers a kept game speaks the browser\'s language', async () => {
  const {page, context} = await openIn('en-GB,en');
  await bootToHub(page);
  await page.reload();  // the closed page kept the game
  await page.waitForSelector('#continue[open]');
  const dialog = await page.$eval('#continue', (element) => ({
    title: element.querySelector('h2').textContent, text: element.querySelector('#continue-text').textContent,
    buttons: [...element.querySelectorAll('button')].map((button) => button.textContent)}));
  assert.equal(dialog.title, 'Go on with the game?');
  assert.match(dialog.text, /^The browser has kept a game left unfinished \(saved .*\d.*\)\. /);
  assert.deepEqual(dialog.buttons, ['Go on', 'New game']);
  await context.close();
});

test('opened from a file, the page says in Finnish and English how to serve it', async () => {
  const {page, context} = await openIn('fi', pathToFileURL(join(site, 'index.html')).href);
  const notice = await page.$eval('#served-only', (element) => ({
    visible: element.getBoundingClientRect().height > 0,
    finnish: element.querySelector('p:not([lang])').textContent,
    english: element.querySelector('p[lang="en"]').textContent,
  }));
  assert.ok(notice.visible, 'the notice is shown');
  for (const text of [notice.finnish, notice.english]) {
    assert.match(text, /scripts\/play --web/);
    assert.match(text, /python3 -m http\.server/);
  }
  assert.match(notice.finnish, /www-palvelimelta/);
  assert.match(notice.english, /served over http/);
  assert.equal(await page.$eval('#game', (element) => element.getBoundingClientRect().height), 0,
               'no black game box beside it');
  await context.close();

  const served = await openIn('fi');
  assert.equal(await served.page.$eval('#served-only', (element) => element.getBoundingClientRect().height), 0,
               'served over http, the notice stays hidden');
  await served.context.close();
});

test('a host that serves the game\'s module under another type still starts the game', async () => {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (!request.url().endsWith('/kalvenkuru.wasm')) return request.continue();
    const response = await fetch(request.url());
    return request.respond({status: 200, contentType: 'application/octet-stream',
                            body: Buffer.from(await response.arrayBuffer())});
  });
  await page.goto(server.url);
  await waitForMode(page, 'graphics');
  assert.deepEqual(errors, []);
  await context.close();
});
