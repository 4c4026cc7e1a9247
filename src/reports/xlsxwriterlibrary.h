#pragma once

// The spreadsheet library is loaded when the first workbook is written, not when the program
// starts: only the table exports use it. The library's own header gives the types and signatures;
// the functions are looked up in the loaded library.

#include <xlsxwriter.h>

#include <QString>

class XlsxWriterLibrary
{
public:
    decltype(&workbook_new) workbookNew = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&workbook_close) workbookClose = nullptr;
    decltype(&worksheet_write_number) writeNumber = nullptr;
    decltype(&worksheet_write_boolean) writeBoolean = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&worksheet_set_column) setColumn = nullptr;
    decltype(&lxw_strerror) errorText = nullptr;

    // The library with every function found, loaded on the first call; nullptr when it cannot be
    // loaded (errorString() says why). It stays loaded for the rest of the process.
    static const XlsxWriterLibrary *get();
    static QString errorString();
    // The file name the library is loaded by.
    static const char *fileName();
};
