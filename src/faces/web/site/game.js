// The web page's entry: starts the game's module on the page, continuing the
// game the browser kept if the player wants it and no other tab plays it. A
// seed in the address (?seed=N) gives a game that can be replayed.
import createKalvenkuru from './kalvenkuru.js';
import {startPage} from './page.js';
import {answersAtOnce, claimAutomaticSave} from './one_tab.js';
import {askToContinue, askedBefore} from './start_choice.js';
import {keepOffline} from './offline.js';
import {startTouch} from './touch.js';
import {words} from './words.js';

// The module compiles as it comes, started by the page's first script; where
// that could not be (a browser without the streaming compile, a host that
// serves the module under another type), it is fetched and compiled here.
// The other tabs are asked meanwhile.
const MODULE = 'kalvenkuru.wasm';
async function compileModule() {
  if (window.kalvenkuruEarly?.module) {
    try {
      return await window.kalvenkuruEarly.module;
    } catch {
      // Compiled below.
    }
  }
  const response = await fetch(MODULE);
  if (!response.ok) throw new Error(`${MODULE}: ${response.status}`);
  return WebAssembly.compile(await response.arrayBuffer());
}
const compiled = compileModule();
const claimed = claimAutomaticSave();

const {page, state, keys, fail, automaticSave, giveFocusBack, firstScreen} = startPage();
startTouch({keys, state, frame: document.getElementById('frame'), panel: document.getElementById('touch'),
            field: document.getElementById('touch-field')});
// A game open in another tab is that tab's to keep: this one keeps nothing.
// With no game kept there is nothing to offer, and where the browser's locks
// answer the game starts before the answer comes: what it keeps waits for it.
const answered = automaticSave.awaitAnswer(claimed).then((mine) => {
  if (!mine) document.getElementById('elsewhere').hidden = false;
});
if (!(answersAtOnce() && automaticSave.keepsNothing())) await answered;
const seed = new URLSearchParams(window.location.search).get('seed');
const options = seed !== null && /^\d+$/.test(seed) ? [seed] : [];
const kept = automaticSave.offered();
const asked = askedBefore();
if (kept !== null && (asked ?? await askToContinue(document.getElementById('continue'), kept.savedAt))) {
  options.unshift('--continue');
}
giveFocusBack();
const instantiateWasm = (imports, receive) => {
  compiled.then(async (module) => receive(await WebAssembly.instantiate(module, imports), module))
    .catch((error) => fail(words.notStarted(error)));
  return {};  // the exports come to `receive`
};
createKalvenkuru({page, arguments: options, instantiateWasm}).catch((error) => fail(words.notStarted(error)));
// Kept for offline play once the first screen is up and the browser has a
// moment, so that neither waits for the other.
firstScreen.then(() => {
  const keep = () => keepOffline(document.getElementById('update'), document.getElementById('update-now'));
  if (window.requestIdleCallback) window.requestIdleCallback(keep, {timeout: 1000});
  else setTimeout(keep, 0);
});
