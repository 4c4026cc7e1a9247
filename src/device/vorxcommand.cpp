/*
 * Builds and checks the frames of the four-byte protocol with a one-byte XOR.
 */
#include "vorxcommand.h"

unsigned char VorxCommand::xorOf(const unsigned char *data, unsigned int count)
{
    unsigned char x = 0;
    for (unsigned int i = 0; i < count; ++i)
        x ^= data[i];
    return x;
}

unsigned int VorxCommand::FillBuf(unsigned char *buffer, unsigned char code, unsigned char p1,
                                  unsigned char p2)
{
    buffer[0] = code;
    buffer[1] = p1;
    buffer[2] = p2;
    // For 0xC1, 0x01, 0x00 this gives 0xC0.
    buffer[3] = static_cast<unsigned char>(code ^ p1 ^ p2);
    return 4;
}

bool VorxCommand::parseResponse(unsigned char *data, unsigned int length)
{
    if (length < getResponseSize() || length == 0 || !data)
        return false;
    // The checksum is looked for at the end of length, so length must count the response bytes
    // exactly.
    return data[length - 1] == xorOf(data, length - 1);
}
