// One tab at a time keeps the automatic save: the first to open the page
// holds it for as long as it lives (closed, reloaded or gone, the browser
// lets go of it), and a tab opened meanwhile plays without keeping anything,
// so that neither is offered nor overwrites the other's game. The browser's
// Web Locks hold it where the page has them (every page served over https or
// from this machine); elsewhere the tabs ask each other over a
// BroadcastChannel.

const NAME = 'kalvenkuru.automatic-save';
// A tab that was just reloaded lets go of the lock as it goes; the new page
// waits this long for it.
const LOCK_WAIT_MS = 1500;
// Long enough for every open tab of the page to answer a question.
const ANSWER_WAIT_MS = 300;

function claimByLock(locks) {
  return new Promise((resolve) => {
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), LOCK_WAIT_MS);
    locks.request(NAME, {signal: giveUp.signal}, () => {
      clearTimeout(timer);
      resolve(true);
      return new Promise(() => {});  // held while the page lives
    }).catch((error) => {
      clearTimeout(timer);
      // Held by another tab all along; locks that fail otherwise stand for none.
      resolve(error?.name !== 'AbortError');
    });
  });
}

function claimByAsking(Channel) {
  const channel = new Channel(NAME);
  let mine = false;
  let taken = false;
  channel.onmessage = (event) => {
    if (event.data === 'whose' && mine) channel.postMessage('mine');
    if (event.data === 'mine') taken = true;
  };
  channel.postMessage('whose');
  return new Promise((resolve) => setTimeout(() => {
    mine = !taken;
    if (!mine) channel.close();
    resolve(mine);
  }, ANSWER_WAIT_MS));
}

// Resolves to true when this tab keeps the automatic save, false when
// another tab of the page has it.
export function claimAutomaticSave(browser = globalThis) {
  if (browser.navigator?.locks) return claimByLock(browser.navigator.locks);
  if (browser.BroadcastChannel) return claimByAsking(browser.BroadcastChannel);
  return Promise.resolve(true);  // nothing to ask with: as one tab
}

// Whether the answer comes as soon as the browser gives it (a lock), not
// only after the time every tab has to answer a question.
export function answersAtOnce(browser = globalThis) {
  return Boolean(browser.navigator?.locks);
}
