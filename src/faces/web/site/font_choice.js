// The text screen's font: the bold one, with the two-pixel strokes of the
// PC's own screen, or the thin one. The player chooses it in the page's
// settings, and the browser remembers the choice; an address may ask for one
// for that visit (?font=unifont or ?font=bold).

export const FONTS = ['bold', 'unifont'];
const REMEMBERED = 'kalvenkuru-font';

export class FontChoice {
  // `storage` gives the Storage to use; reading window.localStorage itself
  // throws where the browser keeps no storage for the page.
  constructor(search = '', storage = () => window.localStorage) {
    this.storage = storage;
    const asked = new URLSearchParams(search).get('font');
    this.font = FONTS.includes(asked) ? asked : this.remembered();
  }

  remembered() {
    try {
      const kept = this.storage().getItem(REMEMBERED);
      return FONTS.includes(kept) ? kept : FONTS[0];
    } catch {
      return FONTS[0];  // storage refused: the game's own font
    }
  }

  choose(font) {
    if (!FONTS.includes(font)) return;
    this.font = font;
    try {
      this.storage().setItem(REMEMBERED, font);
    } catch {
      // Storage refused: the choice holds for this visit only.
    }
  }
}
