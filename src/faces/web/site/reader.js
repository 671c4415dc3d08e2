// The game's text as it is written, line by line, for a screen reader: a live
// region that reads out what is new each time the game waits. Text written
// in black (the hidden maze) is not told.

const KEPT_LINES = 200;
const Event = {Cleared: 0, Located: 1, Written: 2, LineEnded: 3, Picture: 4};
const WAIT_LINE = 0;

export class Reader {
  constructor(region) {
    this.region = region;
    this.on = false;
    this.lines = [];
    this.line = '';
    this.toldOfLine = 0;  // how much of the unfinished line was already told
  }

  switchOn(on) {
    this.on = on;
    this.region.hidden = !on;
    if (!on) this.region.replaceChildren();
  }

  endLine() {
    if (this.line.trim() !== '') this.lines.push(this.line.slice(this.toldOfLine));
    this.line = '';
    this.toldOfLine = 0;
  }

  event(kind, text, colour) {
    if (kind === Event.Written && colour !== 0) this.line += text;
    else if (kind === Event.LineEnded || kind === Event.Located) this.endLine();
    else if (kind === Event.Cleared) this.endLine();
    else if (kind === Event.Picture) {
      this.endLine();
      this.lines.push(text);
    }
  }

  // Tells what is new; the echo of a line being typed is the reader's own.
  waiting(wait) {
    let told = this.lines;
    this.lines = [];
    const fresh = this.line.slice(this.toldOfLine);
    if (fresh.trim() !== '' && (wait !== WAIT_LINE || this.toldOfLine === 0)) {
      told = told.concat(fresh);
      this.toldOfLine = this.line.length;
    }
    if (!this.on || told.length === 0) return;
    for (const text of told) {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      this.region.append(paragraph);
    }
    while (this.region.childElementCount > KEPT_LINES) this.region.firstElementChild.remove();
    this.region.scrollTop = this.region.scrollHeight;
  }
}
