/*
 * Checks the table that maps HTML entity names to characters, at three levels: the static lookup,
 * the resolver that an XML stream reader asks about undeclared entities, and a whole document that
 * is loaded, saved and loaded again. The lookup reports an unknown name as code 0, while the
 * resolver turns that into empty, non-null text, so that loading goes on and the name simply
 * disappears. Characters that mean something in markup come out of the resolver as numeric
 * references instead of plain characters.
 */
#include "kvxdocument.h"
#include "kvxnode.h"
#include "xmlstreamentityresolver.h"

#include <QtTest>

class TestEntityResolver : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void tableIsComplete();
    void readerUsesTable();
};

void TestEntityResolver::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    QTest::newRow("nbsp") << "nbsp" << 160;
    QTest::newRow("euro") << "euro" << 8364;
    QTest::newRow("amp") << "amp" << 38;
    QTest::newRow("AMP") << "AMP" << 38;
    // This name stands for the logical sign U+2227, not for the ampersand, so it must not be mixed
    // up with amp.
    QTest::newRow("and") << "and" << 8743;
    QTest::newRow("apos") << "apos" << 39;
    QTest::newRow("percnt") << "percnt" << 37;
    QTest::newRow("QUOT") << "QUOT" << 34;
    QTest::newRow("LT") << "LT" << 60;
    QTest::newRow("GT") << "GT" << 62;
    // In byte order AElig comes first and zwnj last among the known names here, so these two rows
    // probe both ends of a table sorted that way.
    QTest::newRow("first AElig") << "AElig" << 198;
    QTest::newRow("last zwnj") << "zwnj" << 8204;
    // Dagger and dagger, like Prime and prime, differ just in the case of the first letter and
    // have different codes, so the lookup has to respect case.
    QTest::newRow("Dagger vs dagger") << "Dagger" << 8225;
    QTest::newRow("dagger") << "dagger" << 8224;
    QTest::newRow("Prime") << "Prime" << 8243;
    QTest::newRow("prime") << "prime" << 8242;
    QTest::newRow("alefsym") << "alefsym" << 8501;
    QTest::newRow("diams") << "diams" << 9830;
    QTest::newRow("yuml") << "yuml" << 255;
    QTest::newRow("Yuml") << "Yuml" << 376;
    // Code 0 stands for a name that must not be found. Nbsp fails although nbsp is known, and Amp
    // fails although both amp and AMP are known.
    QTest::newRow("case differs") << "Nbsp" << 0;
    QTest::newRow("Amp is not AMP") << "Amp" << 0;
    QTest::newRow("gt") << "gt" << 62;
    QTest::newRow("unknown") << "unknownentity" << 0;
    // A search that compared only part of a name would accept nbs or nbspx as nbsp.
    QTest::newRow("prefix of a name") << "nbs" << 0;
    QTest::newRow("longer than a name") << "nbspx" << 0;
    QTest::newRow("empty") << "" << 0;
    // The first character is outside ASCII. If it were dropped in a conversion, the remaining
    // text, acute, would be a known name.
    QTest::newRow("non-ascii") << QStringLiteral("\u00e9acute") << 0;
}

void TestEntityResolver::lookup()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(int(XmlStreamEntityResolver::lookup(name).unicode()), code);

    XmlStreamEntityResolver resolver;
    const QString text = resolver.resolveUndeclaredEntity(name);
    // An unknown name must also give non-null text; the next check then tells it from a known one
    // by its being empty.
    QVERIFY(!text.isNull());
    // Three outcomes: nothing for code 0, a numeric reference for the five markup characters, the
    // character itself otherwise. For example amp, code 38, gives &#38; whereas euro gives the
    // single character U+20AC.
    if (code == 0)
        QVERIFY(text.isEmpty());
    else if (QStringLiteral("&<>\"'").contains(QChar(code)))
        QCOMPARE(text, QStringLiteral("&#%1;").arg(code)); // read again as markup by the reader
    else
        QCOMPARE(text, QString(QChar(code)));
    // Declared entities are not this resolver's business.
    QVERIFY(resolver.resolveEntity(QString(), name).isNull());
}

// Every HTML 4.01 character entity, as a reader knows them once they are declared, must come out
// the same through the resolver.
void TestEntityResolver::tableIsComplete()
{
    const QStringList latin1
        = { "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
            "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
            "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
            "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
            "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
            "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
            "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
            "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
            "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
            "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
            "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml" };
    // The Latin-1 names stand for 160..255 in order.
    QCOMPARE(latin1.size(), 96);
    // The position in the list is the expected code, so the order of the names matters: AElig is
    // at index 38 and must give 198.
    for (int i = 0; i < latin1.size(); ++i)
        QCOMPARE(int(XmlStreamEntityResolver::lookup(latin1.at(i)).unicode()), 160 + i);

    struct Named
    {
        const char *name;
        int code;
    };
    const Named others[] = {
        { "fnof", 402 },    { "Alpha", 913 },   { "Omega", 937 },   { "alpha", 945 },   { "thetasym", 977 },
        { "upsih", 978 },   { "piv", 982 },     { "bull", 8226 },   { "hellip", 8230 }, { "oline", 8254 },
        { "frasl", 8260 },  { "weierp", 8472 }, { "image", 8465 },  { "real", 8476 },   { "trade", 8482 },
        { "larr", 8592 },   { "crarr", 8629 },  { "lArr", 8656 },   { "hArr", 8660 },   { "forall", 8704 },
        { "part", 8706 },   { "nabla", 8711 },  { "isin", 8712 },   { "notin", 8713 },  { "ni", 8715 },
        { "prod", 8719 },   { "sum", 8721 },    { "minus", 8722 },  { "lowast", 8727 }, { "radic", 8730 },
        { "prop", 8733 },   { "infin", 8734 },  { "ang", 8736 },    { "or", 8744 },     { "cap", 8745 },
        { "cup", 8746 },    { "int", 8747 },    { "there4", 8756 }, { "sim", 8764 },    { "cong", 8773 },
        { "asymp", 8776 },  { "ne", 8800 },     { "equiv", 8801 },  { "le", 8804 },     { "ge", 8805 },
        { "sub", 8834 },    { "sup", 8835 },    { "nsub", 8836 },   { "sube", 8838 },   { "supe", 8839 },
        { "oplus", 8853 },  { "otimes", 8855 }, { "perp", 8869 },   { "sdot", 8901 },   { "lceil", 8968 },
        { "rfloor", 8971 }, { "lang", 9001 },   { "rang", 9002 },   { "loz", 9674 },    { "spades", 9824 },
        { "clubs", 9827 },  { "hearts", 9829 }, { "quot", 34 },     { "lt", 60 },       { "OElig", 338 },
        { "oelig", 339 },   { "Scaron", 352 },  { "scaron", 353 },  { "circ", 710 },    { "tilde", 732 },
        { "ensp", 8194 },   { "emsp", 8195 },   { "thinsp", 8201 }, { "zwj", 8205 },    { "lrm", 8206 },
        { "rlm", 8207 },    { "ndash", 8211 },  { "mdash", 8212 },  { "lsquo", 8216 },  { "rsquo", 8217 },
        { "sbquo", 8218 },  { "ldquo", 8220 },  { "rdquo", 8221 },  { "bdquo", 8222 },  { "permil", 8240 },
        { "lsaquo", 8249 }, { "rsaquo", 8250 }, { "sigmaf", 962 },  { "Sigma", 931 },   { "sigma", 963 },
        { "omega", 969 },   { "rarr", 8594 },   { "uarr", 8593 },   { "darr", 8595 },   { "harr", 8596 },
        { "rArr", 8658 },   { "uArr", 8657 },   { "dArr", 8659 },   { "exist", 8707 },  { "empty", 8709 },
        { "rceil", 8969 },  { "lfloor", 8970 }
    };
    // The name is passed as the failure message, because a plain comparison of two codes in a loop
    // would not tell which entity went wrong.
    for (const Named &n : others)
        QVERIFY2(int(XmlStreamEntityResolver::lookup(QLatin1String(n.name)).unicode()) == n.code, n.name);

    // Every Greek letter name resolves (24 capitals; the small letters add final sigma).
    const QStringList greek
        = { "Alpha", "Beta",  "Gamma",  "Delta",   "Epsilon", "Zeta", "Eta",     "Theta",
            "Iota",  "Kappa", "Lambda", "Mu",      "Nu",      "Xi",   "Omicron", "Pi",
            "Rho",   "Sigma", "Tau",    "Upsilon", "Phi",     "Chi",  "Psi",     "Omega" };
    for (const QString &capital : greek) {
        // Capitals run from 913 to 937 and each small letter lies 32 above its capital: Sigma is
        // 931 and sigma 963. The final sigma, 962, has no capital and is checked in the list
        // above.
        const int upper = XmlStreamEntityResolver::lookup(capital).unicode();
        QString small = capital;
        small[0] = small.at(0).toLower();
        // The range check also catches an unknown capital, which would come back as 0.
        QVERIFY2(upper >= 913 && upper <= 937, qPrintable(capital));
        QVERIFY2(XmlStreamEntityResolver::lookup(small).unicode() == upper + 32, qPrintable(small));
    }
}

void TestEntityResolver::readerUsesTable()
{
    // The data declares no entities. Of the names used here XML itself predefines apos alone, so
    // the others depend on the resolver. LT shows why it answers with a reference: a bare < inside
    // an attribute value would break the markup.
    const QByteArray data = "<lumetra><expinfo>"
                            "<comments value=\"&euro;5 &and; &AMP;&percnt;&apos;&QUOT;&LT;&GT;\"/>"
                            "<other value=\"a&Nbsp;b&zzz;c\"/>"
                            "</expinfo></lumetra>";
    KVXDocument doc;
    QVERIFY2(doc.loadData(data), qPrintable(doc.errorString()));
    const KVXNode *expinfo = doc.path(QStringLiteral("lumetra/expinfo"));
    QVERIFY(expinfo);
    QCOMPARE(expinfo->stringValue(QStringLiteral("comments"), QString()),
             QStringLiteral("\u20ac5 \u2227 &%'\"<>"));
    // Unknown names vanish without a U+0000 that the writer could not put back into markup.
    QCOMPARE(expinfo->stringValue(QStringLiteral("other"), QString()), QStringLiteral("abc"));

    // The loaded value now holds bare &, <, > and quotes. Saving has to escape them again, or the
    // second load would fail or return a different text.
    KVXDocument reread;
    QVERIFY2(reread.loadData(doc.saveToData()), qPrintable(reread.errorString()));
    QCOMPARE(
        reread.path(QStringLiteral("lumetra/expinfo"))->stringValue(QStringLiteral("comments"), QString()),
        QStringLiteral("\u20ac5 \u2227 &%'\"<>"));
}

QTEST_MAIN(TestEntityResolver)
#include "tst_entityresolver.moc"
