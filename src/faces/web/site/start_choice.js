// How a game begins on the page. Before it starts, when the browser keeps a
// game that was left unfinished, the player takes it up again or begins a
// new one: Enter takes the focused choice, and Esc continues (the choice that
// loses nothing). After a game, the page's own buttons say which, and the
// page starts again without asking.
import {words} from './words.js';

const START = 'kalvenkuru.start';

// Starts the page again, continuing the kept game or with a new one.
export function startAgain(continued) {
  try {
    window.sessionStorage.setItem(START, continued ? 'continue' : 'new');
  } catch {
    // Without storage there is no kept game either: a new game it is.
  }
  window.location.reload();
}

// What the last page asked for when it started again: true to continue,
// false for a new game, null when nothing was asked.
export function askedBefore() {
  try {
    const asked = window.sessionStorage.getItem(START);
    window.sessionStorage.removeItem(START);
    return asked === null ? null : asked === 'continue';
  } catch {
    return null;
  }
}

const WHEN = {day: 'numeric', month: 'numeric', year: 'numeric', hour: '2-digit', minute: '2-digit'};

// Resolves to true to continue the kept game; `savedAt` is when it was kept
// (milliseconds since 1970), or null.
export function askToContinue(dialog, savedAt) {
  const when = savedAt === null ? null : new Date(savedAt).toLocaleString(words.language, WHEN);
  dialog.querySelector('#continue-text').textContent = words.continueText(when);
  return new Promise((resolve) => {
    let continued = true;  // closed with Esc
    dialog.querySelector('#continue-game').addEventListener('click', () => dialog.close(), {once: true});
    dialog.querySelector('#new-game').addEventListener('click', () => {
      continued = false;
      dialog.close();
    }, {once: true});
    dialog.addEventListener('close', () => resolve(continued), {once: true});
    dialog.showModal();
    dialog.querySelector('#continue-game').focus();
  });
}
