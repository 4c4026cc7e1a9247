#pragma once

// The scan data's reference tables whose texts are translated when they are built: the chakra
// and dosha descriptions, the analysis zone sets and the finger figures. registerAll() subscribes
// each to language switches through its singleton, so the first language choice creates every
// table in that language and each later choice builds it again. The program registers them at
// start-up, before the start language is chosen, together with the scan-kind model
// (ProgramTranslatedTables). GUI thread.

class TranslatedReferenceTables
{
public:
    static void registerAll();
};
