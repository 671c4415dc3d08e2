// What the page's tests share: the built site served on 127.0.0.1, a headless
// Chromium from this machine (never a downloaded one) with a fresh profile,
// and the page's own state (window.kalvenkuru) read back.
import {createServer} from 'node:http';
import {readFile, mkdtemp, rm, stat} from 'node:fs/promises';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {dirname, extname, join, normalize, sep, delimiter} from 'node:path';
import {existsSync} from 'node:fs';
import {after} from 'node:test';

const modules = process.env.KALVENKURU_NODE_PREFIX;
const require = createRequire(modules ? join(modules, 'package.json') : import.meta.url);
const puppeteer = require('puppeteer-core');

export const site = process.env.KALVENKURU_SITE;
if (!site) throw new Error('KALVENKURU_SITE names the built site folder');
// The web build's folder: the site, and beside it the device contract's page.
const root = dirname(site);

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

// A static server for the web build, as any web host would serve it (each
// file's type and when it last changed): the page is at site/, the device
// contract's page at contract/. `published`
// maps a file's address (site/game.js) to other bytes, as a host that has
// published a new version would serve them; `served` lists what was sent
// ({path, bytes}).
export async function serve() {
  const published = new Map();
  const served = [];
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(root, path.endsWith('/') ? join(path, 'index.html') : path);
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const newer = published.get(file.slice(root.length + 1));
      const body = newer ?? await readFile(file);
      const changed = newer ? new Date() : (await stat(file)).mtime;
      served.push({path, bytes: body.length});
      response.writeHead(200, {'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                               'Last-Modified': changed.toUTCString()}).end(body);
    } catch {
      served.push({path, bytes: 0});
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {url: `${url}site/`, contract: `${url}contract/contract.html`, published, served,
          close: () => new Promise((r) => {
            server.close(r);
            server.closeAllConnections();
          })};
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
      if (existsSync(join(folder, name))) return join(folder, name);
    }
  }
  throw new Error('no Chromium on PATH; name one in CHROMIUM');
}

export async function launch() {
  const profile = await mkdtemp(join(tmpdir(), 'kalvenkuru-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args, userDataDir: profile});
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, {recursive: true, force: true});
    },
  };
}

// The site served and a Chromium launched for one test file, both closed
// after its last test.
export async function startBrowsing() {
  const server = await serve();
  const chromium = await launch();
  after(async () => {
    await chromium.close();
    await server.close();
  });
  return {server, chromium};
}

// The page's state, as the page tells it.
export const rows = (page) => page.evaluate(() => window.kalvenkuru.rows());
export const colours = (page) => page.evaluate(() => window.kalvenkuru.colours());

// Waits until the screen shows the text and the game waits for a key.
export async function waitFor(page, text, timeout = 10000) {
  await page.waitForFunction((wanted) => {
    const state = window.kalvenkuru;
    return state && state.waiting !== null && state.mode === 'text' && state.rows().join('\n').includes(wanted);
  }, {timeout, polling: 20}, text);
}

export async function waitForMode(page, mode, timeout = 10000) {
  await page.waitForFunction((wanted) => window.kalvenkuru && window.kalvenkuru.waiting !== null &&
                                         window.kalvenkuru.mode === wanted, {timeout, polling: 20}, mode);
}

// The keys of a Finnish keyboard that a US one lacks, where they sit.
const FINNISH_KEYS = {'ä': 'Quote', 'ö': 'Semicolon', 'Ä': 'Quote', 'Ö': 'Semicolon'};

// Types text as the player would, one key-down per character ("\r" is
// Enter); ä and ö come as a Finnish keyboard sends them.
export async function type(page, text) {
  for (const character of text) {
    if (character === '\r') {
      await page.keyboard.press('Enter');
    } else if (character in FINNISH_KEYS) {
      const session = await page.createCDPSession();
      const key = {key: character, code: FINNISH_KEYS[character], text: character, unmodifiedText: character};
      await session.send('Input.dispatchKeyEvent', {type: 'keyDown', ...key});
      await session.send('Input.dispatchKeyEvent', {type: 'keyUp', ...key});
      await session.detach();
    } else {
      await page.keyboard.press(character);
    }
  }
}

// Types text whose keys reach the page in one go, as an input method's word
// does: every key-down before the game takes the first ("\r" is Enter).
export async function typeAtOnce(page, text) {
  await page.evaluate((keys) => {
    for (const key of keys) document.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true}));
  }, [...text].map((character) => (character === '\r' ? 'Enter' : character)));
}

// Types a line and Enter.
export async function answer(page, text) {
  await type(page, text);
  await page.keyboard.press('Enter');
}

// Answers, each followed by the text the game then waits with.
export async function play(page, steps) {
  for (const [line, then] of steps) {
    await answer(page, line);
    await waitFor(page, then);
  }
}

// From the opening picture, through the story and the help, to the hub.
export async function bootToHub(page) {
  await waitForMode(page, 'graphics');
  await page.keyboard.press('Space');
  await waitFor(page, '');
  await page.keyboard.press('Space');
  await waitFor(page, 'Ohjeet:');
  await page.keyboard.press('Space');
  await waitFor(page, 'Minne tahdot mennä?');
}
