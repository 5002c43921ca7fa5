// SPDX-License-Identifier: GPL-3.0-or-later
// The user card and the password change: the password only as the login
// layer's hash, the card's checks, the dialog's answers.
#include "core/history/sql_recording.h"
#include "core/messages/emess_out.h"
#include "firms/user_card.h"
#include "core/login/user_accounts.h"
#include "rights_fixture.h"

namespace qx::test {
namespace {

using qx::firms::DaneUzytkownika;
using qx::firms::WynikZmianyHasla;

class UserCard : public RightsDbTest {
protected:
    DaneUzytkownika dane(const QString& nazwa)
    {
        DaneUzytkownika d;
        d.Nazwa = nazwa;
        d.Nazwisko = QStringLiteral("Kowalska");
        d.Imie = QStringLiteral("Ewa");
        d.Wojewodztwo = QStringLiteral("małopolskie");
        d.TypEwidencji = 1;
        return d;
    }
    // Every column of the user's row as one text.
    QString wiersz(int id)
    {
        auto r = edit().exec(QStringLiteral("SELECT * FROM RV_UZYTKOWNIK WHERE ID = ?"), qx::db::Params({id}));
        QStringList out;
        for (int i = 0; i < r.columnCount(); ++i)
            out << r.value(i).toString();
        return out.join(u'|');
    }
    QString sprawdz(const DaneUzytkownika& d, bool dodawanie, const QString& wczytana, const QString& h1 = {},
                    const QString& h2 = {})
    {
        try {
            qx::firms::SprawdzUzytkownika(edit(), d, dodawanie, wczytana, h1, h2);
            return {};
        } catch (const qx::EMessOut& e) {
            return e.message();
        }
    }
};

TEST_P(UserCard, NewUserLogsInWithHisPasswordAndTheRowHoldsNoPassword)
{
    const int id = qx::firms::ZapiszUzytkownika(edit(), dane(QStringLiteral("ewa")), true, QStringLiteral("Tajne#1"));
    EXPECT_GT(id, 0);
    EXPECT_TRUE(qx::CheckLogin(edit(), QStringLiteral("ewa"), QStringLiteral("Tajne#1")).accepted);
    EXPECT_FALSE(qx::CheckLogin(edit(), QStringLiteral("ewa"), QStringLiteral("tajne#1")).accepted);
    EXPECT_FALSE(wiersz(id).contains(QStringLiteral("Tajne#1")));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT HASLOS FROM RV_UZYTKOWNIK WHERE ID = ?"), {id}).toString().isEmpty());
    const auto w = qx::firms::WczytajUzytkownika(edit(), id);
    EXPECT_EQ(w.Nazwisko, QStringLiteral("Kowalska"));
    EXPECT_EQ(w.Wojewodztwo, QStringLiteral("małopolskie"));
    EXPECT_EQ(w.TypEwidencji, 1);
}

TEST_P(UserCard, EmptyPasswordIsStoredAsAHashOfTheEmptyPassword)
{
    qx::firms::ZapiszUzytkownika(edit(), dane(QStringLiteral("pusty")), true, QString());
    EXPECT_TRUE(qx::CheckLogin(edit(), QStringLiteral("pusty"), QString()).accepted);
}

TEST_P(UserCard, EditWithoutChangingThePasswordKeepsTheHash)
{
    const int id = qx::firms::ZapiszUzytkownika(edit(), dane(QStringLiteral("ewa")), true, QStringLiteral("stare"));
    const auto przed = qx::ReadStoredPassword(edit(), id);
    auto d = qx::firms::WczytajUzytkownika(edit(), id);
    d.Telefon = QStringLiteral("12 345");
    qx::firms::ZapiszUzytkownika(edit(), d, false, QString());
    const auto po = qx::ReadStoredPassword(edit(), id);
    EXPECT_EQ(po.hash, przed.hash);
    EXPECT_EQ(po.salt, przed.salt);
    EXPECT_TRUE(qx::CheckLogin(edit(), QStringLiteral("ewa"), QStringLiteral("stare")).accepted);
    EXPECT_EQ(qx::firms::WczytajUzytkownika(edit(), id).Telefon, QStringLiteral("12 345"));
}

TEST_P(UserCard, ChecksInTheirOrder)
{
    qx::firms::ZapiszUzytkownika(edit(), dane(QStringLiteral("ewa")), true, QStringLiteral("a"));
    const int jan = qx::firms::ZapiszUzytkownika(edit(), dane(QStringLiteral("jan")), true, QStringLiteral("a"));
    auto janek = qx::firms::WczytajUzytkownika(edit(), jan);
    struct Przypadek {
        QString nazwa;
        bool dodawanie;
        QString h1, h2, oczekiwany;
    } przypadki[] = {
        {QString(), true, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Podaj nazwę nowego użytkownika")},
        {QStringLiteral("nowa"), true, QStringLiteral("x"), QStringLiteral("y"),
         QStringLiteral("Wprowadzone hasła nie są identyczne")},
        {QStringLiteral("ewa"), true, QString(), QString(), QStringLiteral("Podana nazwa użytkownika już istnieje w systemie")},
        {QStringLiteral("ewa"), false, QString(), QString(), QStringLiteral("Podana nazwa użytkownika już istnieje w systemie")},
        {QStringLiteral("jan"), false, QString(), QString(), QString()},   // his own name, unchanged
        {QStringLiteral("nowa"), true, QStringLiteral("p"), QStringLiteral("p"), QString()},
    };
    for (const auto& p : przypadki) {
        auto d = p.dodawanie ? dane(p.nazwa) : janek;
        d.Nazwa = p.nazwa;
        EXPECT_EQ(sprawdz(d, p.dodawanie, p.dodawanie ? QString() : QStringLiteral("jan"), p.h1, p.h2), p.oczekiwany)
            << p.nazwa.toStdString();
    }
}

TEST_P(UserCard, PasswordDialogAnswers)
{
    const int id = qx::firms::ZapiszUzytkownika(edit(), dane(QStringLiteral("ewa")), true, QStringLiteral("stare"));
    struct Przypadek {
        QString stare, nowe, nowe2;
        WynikZmianyHasla wynik;
    } przypadki[] = {
        {QStringLiteral("zle"), QStringLiteral("n1"), QStringLiteral("n2"), WynikZmianyHasla::NoweRozne},
        {QStringLiteral("stare"), QStringLiteral("n1"), QStringLiteral("n2"), WynikZmianyHasla::NoweRozne},
        {QStringLiteral("zle"), QStringLiteral("n1"), QStringLiteral("n1"), WynikZmianyHasla::DotychczasoweBledne},
        {QStringLiteral("stare"), QStringLiteral("nowe"), QStringLiteral("nowe"), WynikZmianyHasla::Zmienione},
        // A second change in the same run needs the new one.
        {QStringLiteral("stare"), QStringLiteral("x"), QStringLiteral("x"), WynikZmianyHasla::DotychczasoweBledne},
        {QStringLiteral("nowe"), QStringLiteral("x"), QStringLiteral("x"), WynikZmianyHasla::Zmienione},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(qx::firms::ZmienWlasneHaslo(edit(), id, p.stare, p.nowe, p.nowe2), p.wynik) << p.stare.toStdString();
    EXPECT_TRUE(qx::CheckLogin(edit(), QStringLiteral("ewa"), QStringLiteral("x")).accepted);
    EXPECT_EQ(qx::firms::KomunikatNoweHaslaRozne, QStringLiteral("Wprowadzone nowe hasła nie są identyczne."));
    EXPECT_EQ(qx::firms::KomunikatDotychczasoweBledne,
              QStringLiteral("Wprowadzone dotychczasowe hasło użytkownika jest nieprawidłowe."));
}

TEST_P(UserCard, NoPasswordOrHashReachesTheSqlRecordingTheHistoryOrAMessage)
{
    PodlaczNagrywanieSQL(*dm);
    NagrywanieSQL().Wlacz(true);
    const QString pierwsze = QStringLiteral("Pierwsze#Tajne1"), drugie = QStringLiteral("Drugie#Tajne2");
    const int id = qx::firms::ZapiszUzytkownika(edit(), dane(QStringLiteral("ewa")), true, pierwsze);
    const auto hashPierwszego = qx::ReadStoredPassword(edit(), id);
    auto d = qx::firms::WczytajUzytkownika(edit(), id);
    d.Telefon = QStringLiteral("12 345");
    qx::firms::ZapiszUzytkownika(edit(), d, true, pierwsze);
    QStringList komunikaty{sprawdz(dane(QStringLiteral("nowy")), true, QString(), pierwsze, drugie),
                           sprawdz(d, false, QStringLiteral("ewa"), pierwsze, drugie)};
    ASSERT_EQ(qx::firms::ZmienWlasneHaslo(edit(), id, drugie, pierwsze, pierwsze),
              WynikZmianyHasla::DotychczasoweBledne);
    ASSERT_EQ(qx::firms::ZmienWlasneHaslo(edit(), id, pierwsze, drugie, drugie), WynikZmianyHasla::Zmienione);
    const auto hashDrugiego = qx::ReadStoredPassword(edit(), id);
    komunikaty << qx::firms::KomunikatNoweHaslaRozne << qx::firms::KomunikatDotychczasoweBledne;
    dm->ExecSql(QStringLiteral("UPDATE RV_UZYTKOWNIK SET TELEFON = '9' WHERE ID = 0"));   // recording is on
    ASSERT_FALSE(NagrywanieSQL().Nagrane().empty());
    dm->BeforeDestroy.front()(*dm);   // the flush the data module runs when it goes
    dm->BeforeDestroy.clear();

    QStringList zapisane = komunikaty;
    for (const QString& tabela : {QStringLiteral("RV_FOLLOW_ME"), QStringLiteral("RV_HISTORIA")})
        for (auto r = edit().exec(QStringLiteral("SELECT * FROM ") + tabela); !r.eof(); r.next())
            for (int i = 0; i < r.columnCount(); ++i)
                zapisane << r.value(i).toString();
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_FOLLOW_ME")).toInt(), 0);
    const QString wszystko = zapisane.join(u'\n');
    for (const QString& tajemnica :
         {pierwsze, drugie, QString::fromLatin1(hashPierwszego.hash), QString::fromLatin1(hashPierwszego.salt),
          QString::fromLatin1(hashDrugiego.hash), QString::fromLatin1(hashDrugiego.salt),
          QString::fromLatin1(QByteArray::fromBase64(hashDrugiego.hash).toHex())}) {
        ASSERT_FALSE(tajemnica.isEmpty());
        EXPECT_FALSE(wszystko.contains(tajemnica, Qt::CaseInsensitive)) << tajemnica.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Db, UserCard, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
