//# allFunctionsCalledOnLoad
// The line above asks the browser to compile every function of the file that
// follows while it downloads, on a thread of its own, rather than each at its
// first call on the page's one thread, where most of them run before the first
// screen anyway. Put before the module's script by the build.
