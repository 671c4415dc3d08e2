// The game's text for a screen reader: a live region that reads out what is
// new each time the game waits, as the plain face tells it (the module does
// the telling: a page come back to is its heading and choices, the maze its
// open ways). The whole page can be told again on request, and the switches
// are remembered in the browser.

const KEPT_LINES = 200;
const REMEMBERED = 'kalvenkuru-reader';

export class Reader {
  constructor(region) {
    this.region = region;
    this.on = false;
    this.verbose = false;
    this.whole = '';  // the page as it stands
  }

  // The switches as the player last left them.
  remembered() {
    try {
      const kept = JSON.parse(window.localStorage.getItem(REMEMBERED) ?? '{}');
      return {on: kept.on === true, verbose: kept.verbose === true};
    } catch {
      return {on: false, verbose: false};  // storage refused: the switches start off
    }
  }

  remember() {
    try {
      window.localStorage.setItem(REMEMBERED, JSON.stringify({on: this.on, verbose: this.verbose}));
    } catch {
      // Storage refused: the switches hold for this visit only.
    }
  }

  // Switched on, it starts with the page as it stands.
  switchOn(on) {
    this.on = on;
    this.region.hidden = !on;
    this.region.replaceChildren();
    if (on) this.tell(this.whole);
    this.remember();
  }

  // Every page told whole each time it is drawn.
  tellEverything(verbose) {
    this.verbose = verbose;
    this.remember();
  }

  told(news, whole) {
    this.whole = whole;
    if (this.on) this.tell(news);
  }

  retell() {
    if (this.on) this.tell(this.whole);
  }

  tell(text) {
    for (const line of text.split('\n')) {
      if (line.trim() === '') continue;
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      this.region.append(paragraph);
    }
    while (this.region.childElementCount > KEPT_LINES) this.region.firstElementChild.remove();
    this.region.scrollTop = this.region.scrollHeight;
  }
}
