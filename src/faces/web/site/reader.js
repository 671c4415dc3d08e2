// The game's text as it is written, line by line, for a screen reader: a live
// region that reads out what is new each time the game waits. Text written
// in black (the hidden maze) is not told.

const KEPT_LINES = 200;
// A line of box and block characters only (a heading's underline, a frame)
// is drawing, not text.
const DRAWING = /^[\s\u2500-\u259f]*$/;
const Event = {Cleared: 0, Located: 1, Written: 2, LineEnded: 3, Picture: 4};
const WAIT_LINE = 0;

export class Reader {
  constructor(region) {
    this.region = region;
    this.on = false;
    this.lines = [];   // written, not told yet
    this.screen = [];  // told since the screen was last cleared
    this.line = '';
    this.toldOfLine = 0;  // how much of the unfinished line was already told
  }

  // Switched on, it starts with what the screen shows now.
  switchOn(on) {
    this.on = on;
    this.region.hidden = !on;
    this.region.replaceChildren();
    if (on) this.tell(this.screen);
  }

  tell(lines) {
    for (const text of lines) {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      this.region.append(paragraph);
    }
    while (this.region.childElementCount > KEPT_LINES) this.region.firstElementChild.remove();
    this.region.scrollTop = this.region.scrollHeight;
  }

  endLine() {
    const rest = this.line.slice(this.toldOfLine);
    if (!DRAWING.test(rest)) this.lines.push(rest);
    this.line = '';
    this.toldOfLine = 0;
  }

  event(kind, text, colour) {
    if (kind === Event.Written) {
      if (colour !== 0) this.line += text;
      return;
    }
    this.endLine();
    if (kind === Event.Cleared) this.screen = [];
    if (kind === Event.Picture) this.lines.push(text);
  }

  // Tells what is new; the echo of a line being typed is the reader's own.
  waiting(wait) {
    let told = this.lines;
    this.lines = [];
    const fresh = this.line.slice(this.toldOfLine);
    if (!DRAWING.test(fresh) && (wait !== WAIT_LINE || this.toldOfLine === 0)) {
      told = told.concat(fresh);
      this.toldOfLine = this.line.length;
    }
    this.screen.push(...told);
    if (this.screen.length > KEPT_LINES) this.screen.splice(0, this.screen.length - KEPT_LINES);
    if (this.on) this.tell(told);
  }
}
