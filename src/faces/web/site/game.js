// The web page's entry: starts the game's module on the page, continuing the
// game the browser kept if the player wants it and no other tab plays it. A
// seed in the address (?seed=N) gives a game that can be replayed.
import createKalvenkuru from './kalvenkuru.js';
import {startPage} from './page.js';
import {claimAutomaticSave} from './one_tab.js';
import {askToContinue, askedBefore} from './start_choice.js';
import {keepOffline} from './offline.js';
import {startTouch} from './touch.js';
import {words} from './words.js';

const {page, state, keys, fail, automaticSave, giveFocusBack} = startPage();
startTouch({keys, state, frame: document.getElementById('frame'), panel: document.getElementById('touch'),
            field: document.getElementById('touch-field')});
// A game open in another tab is that tab's to keep: this one keeps nothing.
if (!(await claimAutomaticSave())) {
  automaticSave.elsewhere = true;
  document.getElementById('elsewhere').hidden = false;
}
const seed = new URLSearchParams(window.location.search).get('seed');
const options = seed !== null && /^\d+$/.test(seed) ? [seed] : [];
const kept = automaticSave.offered();
const asked = askedBefore();
if (kept !== null && (asked ?? await askToContinue(document.getElementById('continue'), kept.savedAt))) {
  options.unshift('--continue');
}
giveFocusBack();
createKalvenkuru({page, arguments: options}).catch((error) => fail(words.notStarted(error)));
// Kept for offline play once the game runs, so the first screen waits for nothing.
keepOffline(document.getElementById('update'), document.getElementById('update-now'));
