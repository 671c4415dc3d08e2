// The page around the game's module: the screen, the keyboard, the speaker,
// the clock, the files, the automatic save and the save list, given to the module as its `page`.
// The page's state (the screen's cells and colours, the tones, how the game
// ended) is told in `state`, which the page also puts in window.kalvenkuru
// for its own tests and figures.
import {FontChoice} from './font_choice.js';
import {Keys, REDRAW, keyOf} from './keys.js';
import {Reader} from './reader.js';
import {SavePanel} from './saves.js';
import {Screen} from './screen.js';
import {startAgain} from './start_choice.js';
import {Tones} from './tones.js';
import {AutomaticStore} from './autosave.js';
import {FileError, GameFiles, SaveStore} from './files.js';
import {putWords, words} from './words.js';

// What went wrong with the automatic save, told after the game.
function automaticSaveNotes({elsewhere, read, kept}) {
  const cause = (error) => {
    if (error === FileError.DiskFull) return words.storageFull;
    return error === FileError.AccessDenied ? words.storageOff : words.storageFailed;
  };
  const notes = [];
  if (elsewhere) notes.push(words.keptElsewhere);
  if (read !== null) notes.push(words.notRead(cause(read)));
  if (kept !== null) notes.push(kept.removing ? words.wonNotRemoved(cause(kept.error)) : words.notKept(cause(kept.error)));
  return notes;
}

export function startPage() {
  const started = performance.now();
  putWords(document);
  const element = (id) => document.getElementById(id);
  const frame = element('frame');
  const screen = new Screen(element('screen'), element('game'), element('screen-text'));
  const keys = new Keys();
  const tones = new Tones();
  const reader = new Reader(element('reader'));
  const store = new SaveStore();
  const giveFocusBack = () => frame.focus({preventScroll: true});
  const saves = new SavePanel(store, {list: element('saves-list'), empty: element('saves-empty'),
                                      message: element('saves-message'), upload: element('upload')}, giveFocusBack);
  const files = new GameFiles(store, () => saves.refresh());
  const automaticSave = new AutomaticStore();

  // The opening picture's files, which the page's first script has asked for.
  for (const [name, bytes] of window.kalvenkuruEarly?.files ?? []) files.siteFile(name, bytes);
  let firstScreenUp;
  const firstScreen = new Promise((resolve) => { firstScreenUp = resolve; });

  const state = {
    started,
    firstScreenAt: null,  // performance.now() when the first screen was up
    lastScreenAt: null,
    lastKeyAt: null,      // the last key-down's time stamp
    waiting: null,        // the kind of wait (0 line, 1 pause, 2 key), or null while the game runs
    ended: null,          // {status, note} once the game is over
    tones: tones.played,
    get mode() { return screen.mode; },
    get presented() { return screen.presented; },
    rows: () => screen.rows(),
    colours: () => screen.colours(),
    cursor: () => ({row: screen.cells.cursorRow, column: screen.cells.cursorColumn}),
    pixels: () => screen.pixels(),
  };
  window.kalvenkuru = state;

  function shown() {
    state.lastScreenAt = performance.now();
    if (state.firstScreenAt === null) {
      state.firstScreenAt = state.lastScreenAt;
      firstScreenUp();
    }
  }

  function isControl(target) {
    return target instanceof HTMLElement && target !== frame &&
           target.closest('button, input, select, textarea, a, label, dialog');
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else frame.requestFullscreen().catch(() => {});
  }

  document.addEventListener('keydown', (event) => {
    if (isControl(event.target)) return;
    // Tab and Shift+Tab leave the game for the page's controls, as on any page;
    // the game takes Tab only as any key, which every other key is too.
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey) return;
    tones.unlock();
    if (event.key === 'F11') {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    const key = keyOf(event);
    if (key === null) return;
    event.preventDefault();
    state.lastKeyAt = event.timeStamp;
    keys.push(key);
  });
  document.addEventListener('click', (event) => {
    tones.unlock();
    if (!isControl(event.target)) giveFocusBack();
  });
  element('fullscreen').addEventListener('click', () => {
    toggleFullscreen();
    giveFocusBack();
  });
  const readerSwitches = reader.remembered();
  element('reader-toggle').checked = readerSwitches.on;
  element('reader-verbose').checked = readerSwitches.verbose;
  reader.switchOn(readerSwitches.on);
  reader.tellEverything(readerSwitches.verbose);
  element('reader-toggle').addEventListener('change', (event) => {
    reader.switchOn(event.target.checked);
    giveFocusBack();
  });
  element('reader-verbose').addEventListener('change', (event) => {
    reader.tellEverything(event.target.checked);
    giveFocusBack();
  });
  const font = new FontChoice(window.location.search);
  element('thin-font').checked = font.font === 'unifont';
  element('thin-font').addEventListener('change', (event) => {
    font.choose(event.target.checked ? 'unifont' : 'bold');
    keys.redraw();
    giveFocusBack();
  });
  element('reader-again').addEventListener('click', () => {
    reader.retell();
    giveFocusBack();
  });
  element('restart').addEventListener('click', () => startAgain(false));
  element('ended-continue').addEventListener('click', () => startAgain(true));
  document.addEventListener('fullscreenchange', () => screen.fit());
  // A closed tab, or one out of sight that the browser may end unasked,
  // keeps the game as it stood.
  const keepGame = () => {
    if (state.ended === null) automaticSave.keepStanding();
  };
  window.addEventListener('pagehide', keepGame);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepGame();
  });

  const page = {
    showText(on, off, characters, colours, row, column) {
      screen.showText(on, off, characters, colours, row, column);
      shown();
    },
    showGraphics(rgba) {
      screen.showGraphics(rgba);
      shown();
    },
    graphicsMode: (on) => screen.graphicsMode(on),
    // The kind of wait comes just before the wait itself.
    waiting(wait) {
      state.waiting = wait;
    },
    async nextKey() {
      screen.startBlink();
      state.waiting = state.waiting ?? -1;
      const key = await keys.next();
      screen.stopBlink();
      if (key !== REDRAW) state.waiting = null;  // after a redraw the same wait goes on
      return key;
    },
    pollKey: () => keys.poll(),
    tone: (frequency, seconds) => tones.play(frequency, seconds),
    clock() {
      const now = new Date();
      return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
    },
    sleep: (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000)),
    // What the reader is to tell, and the page whole; whether it tells every page whole.
    told: (news, whole) => reader.told(news, whole),
    readerVerbose: () => reader.verbose,
    font: () => font.font,
    pictureDescribed: (text) => screen.describe(text),
    // The game's own note (its errors), with what became of the automatic
    // save in the page's words.
    ended(status, gameNote) {
      screen.stopBlink();
      keys.close();
      const note = [gameNote, ...automaticSaveNotes(automaticSave.troubles())].filter(Boolean).join(' ');
      state.ended = {status, note};
      element('ended-text').textContent = note ? words.endedWith(note) : words.ended;
      element('ended').hidden = false;
      // A game lost (or left) can go on from its last hub; a won one is over.
      const continuable = automaticSave.offered() !== null;
      element('ended-continue').hidden = !continuable;
      if (reader.on) reader.tell(`${element('ended-text').textContent}\n${continuable ? words.endedGoOn : words.endedAgain}`);
      element(continuable ? 'ended-continue' : 'restart').focus();
    },
    files,
    automaticSave,
  };

  giveFocusBack();
  saves.refresh();
  // Tells the player why the game could not go on.
  const fail = (message) => {
    element('ended-text').textContent = message;
    element('ended').hidden = false;
  };
  return {page, state, keys, fail, automaticSave, giveFocusBack, firstScreen};
}
