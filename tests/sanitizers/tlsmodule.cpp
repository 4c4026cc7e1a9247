// Thread-local data of a loaded module, reached the way a plugin reaches its own.
__thread void *lumetraModuleSlots[5];

extern "C" __attribute__((visibility("default"))) void *lumetraModuleTouch()
{
    lumetraModuleSlots[0] = lumetraModuleSlots;
    return lumetraModuleSlots;
}
