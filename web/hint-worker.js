// The hint's search, off the page's thread: the core's solver from the running game's position
// (the maze and the game's replay so far), its searches one after another on this one thread.
// The page ends the worker to cancel.
'use strict';
importScripts('pebbrix.js');

const ready = createPebbrix({
  onHintProgress: (states, seconds) => postMessage({progress: [states, seconds]}),
});

onmessage = async (e) => {
  const core = await ready;
  const {maze, replay, seconds} = e.data;
  const at = core._malloc(Math.max(1, maze.length));
  core.HEAPU8.set(maze, at);
  try {
    const answer = core.ccall('pb_hint', 'number', ['number', 'number', 'string', 'number'],
      [at, maze.length, replay, seconds]);
    postMessage({answer: core.UTF8ToString(answer)});
  } finally {
    core._free(at);
  }
};
