// Part of every program under the sanitizers. The graphics driver keeps memory for as long as it is loaded;
// were it unloaded before the leak check, that memory would show as leaked from an unknown place.
extern "C" int dlclose(void* /*library*/) { return 0; }
