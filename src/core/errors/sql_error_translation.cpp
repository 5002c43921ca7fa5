// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/sql_error_translation.h"

#include <array>

namespace qx {
namespace {

// Turns database error texts into Polish sentences for the user. During work, PrzetlumaczBladSQL
// strips the driver prefix, lets marked information texts through, then tries kTranslations and
// last the kEngineTexts entries allowed in a session. For a failed connection,
// PrzetlumaczBladPolaczenia tries the whole of kEngineTexts first and falls back to the session
// path. Both searches stop at the first match, so the order of entries and of steps decides the
// result. The exception overloads only carry a text into the QString overload and hand the result
// back.
const QString kDriverPrefix = QStringLiteral("[Microsoft][ODBC SQL Server Driver][SQL Server]");
const QString kInformationMarker = QStringLiteral("[INFORMACJA]");

// The line the database layer adds to a lock time-out when the server names
// the session holding the row (platform/db/row_lock.h).
const QString kHolderLine = QStringLiteral("Rekord edytuje: ");

// One rule for a message: the sought texts are alternatives, and a match replaces the whole
// message, so of the original only the holder's line can survive.
struct Translation {
    std::array<const char*, 3> sought;  // any of them matches; unused slots null
    const char* message;
    bool keepsHolder = false;           // the holder's line follows as a second line
};

// Ordered: the first entry whose text occurs in the message wins. The key
// names are those the schema gives its constraints on both engines.
constexpr Translation kTranslations[] = {
    {{"(Deadlock)", "chosen as the deadlock victim"},
     "Operacja została wycofana, ponieważ zakleszczyła się z operacją innego użytkownika. Można ją powtórzyć."},
    {{"Timeout expired", "Zajete", "Upłynął limit"}, "Rekord jest aktualnie zablokowany", true},
    {{"Cannot open database requested"}, "Nie można otworzyć podanej bazy danych. Baza nie istnieje lub jest uszkodzona."},
    {{"AK_URZAD_NAZWA_URZEDY"}, "Istnieje już urząd skarbowy z taką nazwą !"},
    {{"AK_KRAJE_NAZWA_KRAJE"}, "Istnieje już kraj z taką nazwą !"},
    {{"AK_BANKI_NUMER_BANKI"}, "Istnieje już bank z takim numerem !"},
    {{"FIRMA_NAZWA"}, "Istnieje już firma z taką nazwą !"},
    {{"KONTRAHENT_IDFIR_NAZWA"}, "Istnieje już kontrahent z taką nazwą !"},
    {{"AK_RACHURZ_IDURZ_NUME_RACHUNEK"}, "Istnieje już rachunek z takim numerem !"},
    {{"AK_RACHPRAC_IDPRAC_NR_RACHUNEK"}, "Istnieje już rachunek z takim numerem !"},
    {{"AK_RACHUNEKFIRMY_IDFI_RACHUNEK"}, "Istnieje już rachunek z takim numerem !"},
    {{"AK_RACHKONTR_IDKONTR__RACHUNEK"}, "Istnieje już rachunek z takim numerem !"},
    {{"AK_ADRESY_PRAC_IDPRAC_ADRESY_P"}, "Istnieje już adres z takią datą !"},
    {{"AK_KEY_NAZWA_RV_JEDNO"}, "Istnieje już jednostka miary z takią nazwą !"},
    {{"AK_RACHUNEKFIRMY_IDFI_RV_RACHU"}, "Istnieje już rachunek z takim numerem !"},
    {{"AK_PRACOWNIK_IDFIR_NR_PRACOWNI"}, "Istnieje już pracownik z takim numerem ewidencyjnym !"},
    {{"AK_PODST_ZUS_DATA_UDZIALOWIEC"}, "Istnieje już wpis dotyczący tej daty i udziałowca !"},
    {{"IX_RV_SWIADCZENIE_UDZIALOWCA_ID_DATA_OD"}, "Istnieje już wpis dotyczący tej daty i udziałowca !"},
    {{"IX_RV_PLATNIK_ZDROWOTNEGO"}, "Istnieje już wpis dotyczący tej firmy i udziałowca !"},
    {{"IX_RV_ST_WARTOSC"}, "Istnieje już wpis dotyczący tego roku"},
    {{"IX_RV_ST_PARAMETRY_AMORTYZACJI"}, "Istnieje już wpis dla tej metody,miesiąca i tego środka trwałego"},
    {{"FK_RV_ADRES_REF_7034_URZEDY"}, "Nie można usunąć tego Urzędu Skarbowego, gdyż jest on związany z co najmniej jednym adresem udziałowca"},
    {{"FK_RV_UDZIA_REF_114_RV_UDZIA"}, "Nie można usunąć tego Udziałowca, gdyż posiada lub posiadał w przeszłości udziały w przynajmniej jednej firmie."},
    {{"FK_RV_DOWOD_REF_50298_RV_ZRODL"}, "Nie można usunąć tego Źródła, gdyż istnieją dowody wewnętrzne do niego przypisane."},
    {{"KEY_IDFIR_ROK"}, "Współczynniki częściowego odliczenia VAT dla tego roku zostały już wprowadzone."},
    {{"FK_RV_POZYC_REF_44153_PRACOWNI"}, "Nie można usunąć Pracownika, gdyż istnieją listy płac lub umowy cywilno-prawne na których on występuje."},
    {{"ConnectionWrite"}, "Program utracił połączenie z serwerem. Zamknij aplikację i uruchom ponownie."},
    {{"IX_RV_DNI_WOLNE"}, "Ta data została już wprowadzona"},
};
// Pins the length, so an entry added or dropped has to be matched here; the test cases E00 to E27
// are numbered by position in this list.
static_assert(std::size(kTranslations) == 28);

// Texts of the engines and their drivers (SQLite, libpq), for which the
// user gets a Polish sentence with advice and the administrator the
// original below it. Entries marked inSession also apply to errors shown
// during work; the others only to a failed connection (the lower-case
// "timeout expired" of a session stays as it came, as the table above asks).
struct EngineText {
    std::array<const char*, 3> sought;
    const char* message;
    bool inSession;
};

// The first match wins here too. Case matters: "timeout expired" here and "Timeout expired" in
// kTranslations are different keys.
constexpr EngineText kEngineTexts[] = {
    {{"database disk image is malformed", "file is not a database", "nie jest bazą danych programu"},
     "Plik bazy danych jest uszkodzony. Odtwórz bazę danych z archiwum (kopii zapasowej).",
     true},
    {{"password authentication failed"},
     "Serwer bazy danych odrzucił hasło. Sprawdź nazwę użytkownika serwera i jego hasło.",
     true},
    {{"fe_sendauth: no password supplied"},
     "Serwer bazy danych wymaga hasła, a nie zostało ono podane. Wpisz hasło użytkownika serwera.",
     true},
    {{"Connection refused", "could not connect to server", "Is the server running"},
     "Brak połączenia z serwerem bazy danych. Serwer nie działa albo jest nieosiągalny pod podanym "
     "adresem i portem.",
     true},
    {{"could not translate host name"},
     "Nie znaleziono serwera bazy danych o podanej nazwie. Sprawdź nazwę serwera.",
     true},
    {{"timeout expired"},
     "Serwer bazy danych nie odpowiedział w wyznaczonym czasie. Sprawdź połączenie sieciowe i czy "
     "serwer działa.",
     false},
};

bool matches(const QString& message, const std::array<const char*, 3>& sought)
{
    for (const char* s : sought) {
        // Slots left out of an initializer are null. Without the null test such a slot would
        // become an empty string, which every message contains, and the entry would match
        // everything.
        if (s && message.contains(QString::fromUtf8(s), Qt::CaseSensitive))
            return true;
    }
    return false;
}

// On a match puts the advice in front of the message; otherwise leaves it untouched and returns
// false. With connecting set, entries not marked inSession are tried too.
bool translateEngineText(QString& message, bool connecting)
{
    for (const EngineText& t : kEngineTexts) {
        if ((connecting || t.inSession) && matches(message, t.sought)) {
            // The right side is built from the old message before the assignment. Trimming drops a
            // trailing line end such as libpq writes.
            message = QString::fromUtf8(t.message) + QStringLiteral("\n\nTekst błędu: ") + message.trimmed();
            return true;
        }
    }
    return false;
}

bool matches(const QString& message, const Translation& t)
{
    return matches(message, t.sought);
}

QString holderLine(const QString& message)
{
    // A bare prefix with nothing after it counts as no holder, hence the size test.
    for (const QString& line : message.split(u'\n'))
        if (line.startsWith(kHolderLine) && line.size() > kHolderLine.size())
            return line;
    return {};
}

} // namespace

bool PrzetlumaczBladSQL(QString& message)
{
    // Has to precede the marker test: a prefix sitting inside the marker would hide it. It also
    // means the message can change although the result is false.
    message.remove(kDriverPrefix, Qt::CaseSensitive);

    // Marked texts skip both tables, so one that quotes a key such as AK_KRAJE_NAZWA_KRAJE keeps
    // its own wording.
    if (message.contains(kInformationMarker, Qt::CaseSensitive)) {
        message.remove(kInformationMarker, Qt::CaseSensitive);
        return true;
    }

    for (const Translation& t : kTranslations) {
        if (matches(message, t)) {
            // The holder is read now because the next statement overwrites the message it comes
            // from.
            const QString holder = t.keepsHolder ? holderLine(message) : QString();
            message = QString::fromUtf8(t.message);
            if (!holder.isEmpty())
                message += u'\n' + holder;
            return true;
        }
    }
    return translateEngineText(message, false);
}

QString PrzetlumaczBladPolaczenia(const QString& message)
{
    QString text = message;
    // A miss leaves the text as it was for the session path. That path's result can be ignored,
    // since the text is what gets returned either way.
    if (!translateEngineText(text, true))
        PrzetlumaczBladSQL(text);
    return text;
}

bool PrzetlumaczBladSQL(Exception& e)
{
    QString message = e.message();
    const bool recognised = PrzetlumaczBladSQL(message);
    // Stored even when nothing was recognised, because the driver prefix may have been removed.
    e.setMessage(message);
    return recognised;
}

QString PrzetlumaczBladSQL(const std::exception& e)
{
    QString message = TekstWyjatku(e);
    PrzetlumaczBladSQL(message);
    return message;
}

} // namespace qx
