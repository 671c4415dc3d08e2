// The page on a touch screen. A text field brings up the screen's own
// keyboard (with ä and ö); what it types reaches the game key by key, the
// same keys a PC keyboard gives, by the page's own key path. Buttons give
// the keys a touch keyboard lacks. All of it shows only where the screen is
// touched rather than pointed at.
import {keyOf} from './keys.js';

const TOUCH = '(pointer: coarse)';
const WAIT_KEY = 2;  // a screen shown until a key: the game takes that key

// The buttons and the keys they press, by the keys' names in key-down events.
const BUTTONS = {
  'touch-up': 'ArrowUp', 'touch-down': 'ArrowDown', 'touch-left': 'ArrowLeft', 'touch-right': 'ArrowRight',
  'touch-escape': 'Escape', 'touch-enter': 'Enter',
};

// The keys that turn the field's text from `before` into `after`: Backspace
// back to where they part, then what `after` has from there.
export function keysBetween(before, after) {
  const old = [...before];
  const now = [...after];
  let same = 0;
  while (same < old.length && same < now.length && old[same] === now[same]) same += 1;
  return [...Array(old.length - same).fill('Backspace'), ...now.slice(same)];
}

export function startTouch({keys, state, frame, panel, field}) {
  const touching = window.matchMedia(TOUCH);
  const shown = () => document.documentElement.classList.toggle('touch', touching.matches);
  touching.addEventListener('change', shown);
  shown();

  const press = (name) => {
    const key = keyOf({key: name, ctrlKey: false, altKey: false, metaKey: false});
    if (key !== null) keys.push(key);
  };

  // The field keeps the line as typed, so the keyboard's own suggestions
  // and corrections work on it; each change is told to the game as the keys
  // that make it. Enter sends the line and empties the field.
  let told = '';
  const empty = () => {
    field.value = '';
    told = '';
  };
  field.addEventListener('input', () => {
    for (const name of keysBetween(told, field.value)) press(name);
    told = field.value;
  });
  field.addEventListener('keydown', (event) => {
    // A character comes as the field's input; a key with a name is told
    // here (a Backspace only when there is nothing left to take back, or
    // the field's input tells it). Tab leaves the field, as it leaves the game.
    if ([...event.key].length === 1 || event.isComposing || event.key === 'Tab') return;
    if (event.key === 'Backspace' && field.value !== '') return;
    if (keyOf(event) === null) return;
    event.preventDefault();
    press(event.key);
    if (event.key === 'Enter' || event.key === 'Escape') empty();
  });

  for (const [id, name] of Object.entries(BUTTONS)) {
    const button = panel.querySelector(`#${id}`);
    // A button takes no focus: the field keeps it, and the keyboard stays.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      press(name);
      if (name === 'Enter' || name === 'Escape') empty();
    });
  }
  // Any key: a screen shown until a key takes a space; a pause ends on a
  // key that types nothing (as Shift alone did on the PC), so no key is left
  // over for the next prompt.
  const any = panel.querySelector('#touch-any');
  any.addEventListener('mousedown', (event) => event.preventDefault());
  any.addEventListener('click', () => press(state.waiting === WAIT_KEY ? ' ' : 'Shift'));

  // Touching the screen opens the keyboard: the page gives the game its
  // focus back, and on a touch screen the field is where it goes.
  const toField = () => {
    if (touching.matches) field.focus({preventScroll: true});
  };
  frame.addEventListener('focus', toField);
  frame.addEventListener('click', toField);
  if (document.activeElement === frame) toField();
}
