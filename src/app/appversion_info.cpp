// Build-time identity of the program.
const char *lumetraVersionString()
{
    return "6.1.3.88";
}
