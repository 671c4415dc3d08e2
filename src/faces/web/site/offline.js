// The page kept for playing offline: the service worker keeps the site's
// files of one version. When the host has a new version, the worker takes it
// in behind the game and the page says it is ready; it serves from the next
// start of the page, or at once when the player asks (the page then reloads,
// and the automatic save keeps the game as it stood).

export async function keepOffline(notice, takeNow) {
  const workers = navigator.serviceWorker;
  // Only a secure page (https, or this machine) gets a worker.
  if (!workers || !window.isSecureContext) return null;
  let registration;
  try {
    registration = await workers.register('service_worker.js');
  } catch {
    return null;  // the page plays on from the host
  }
  const updating = workers.controller !== null;  // a first install is no news
  const ready = () => {
    if (updating && registration.waiting) notice.hidden = false;
  };
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker?.addEventListener('statechange', ready);
  });
  ready();
  takeNow.addEventListener('click', () => {
    workers.addEventListener('controllerchange', () => window.location.reload(), {once: true});
    registration.waiting?.postMessage('serve the new version');
  });
  return registration;
}
