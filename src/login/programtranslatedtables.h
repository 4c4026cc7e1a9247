#pragma once

// Every table of the program whose texts are translated when it is built: the scan-kind model
// and the scan data's reference tables (TranslatedReferenceTables). registerAll() subscribes each
// to language switches at its rank, so the start language's choice creates all five in that
// language and every later choice builds them again, the scan-kind model first. The program
// calls it from its start-up, before the start language is chosen. GUI thread.

class ProgramTranslatedTables
{
public:
    static void registerAll();
};
