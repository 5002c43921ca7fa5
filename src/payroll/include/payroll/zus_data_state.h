// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <array>

// The rules of the employee's ZUS data form (type 51) as a state model: the
// boxes and radio buttons that govern dates and codes, which of them are
// enabled, and the dates and codes they govern. The form mirrors it.
namespace qx::payroll {

class TStanDanychZUS {
public:
    enum Przelacznik {
        CZatrudnienie, CZUAData, CZZAData, CNiepelnosprawnyOd, CNiepelnosprawnyDo, COSpoleczne, COZdrowotne,
        CDEmerytalne, CDRentowe, CDChorobowe, CDZdrowotne, CNiezdolnoscDo, CPracaGorniczaDo, CPracaSzczegolnaDo,
        CZwolniony, CZWUA, CWEmerytalne, CWRentowe, CWChorobowe, CWWypadkowe, CWZdrowotne, CWKontynuacja,
        COEmerytalne, COChorobowe, CORentowe, COWypadkowe, EWyr_us_uz, EWyr_us, EWyr_uz, EKor_Wyr,
        LiczbaPrzelacznikow
    };
    // The dates: one per box of the first 22 above, then the three period
    // starts that follow their codes.
    enum Data { ENiezdolnoscOd = CWKontynuacja + 1, EPracaGorniczaOd, EPracaSzczegolnaOd, LiczbaDat };
    // The deregistration reason codes (beside CWEmerytalne ... CWZdrowotne)
    // and the continuation's title code.
    enum Kod { KWEmerytalne, KWRentowe, KWChorobowe, KWWypadkowe, KWZdrowotne, KWKontynuacja, LiczbaKodow };

    struct Stan {
        bool Zaznaczony = false;
        bool Dostepny = true;
    };
    struct PoleDaty {
        QDate Wartosc;
        bool Dostepne = true;
    };
    struct PoleKodu {
        QString Wartosc;
        bool Dostepne = true;
    };

    std::array<Stan, LiczbaPrzelacznikow> Przelaczniki{};
    std::array<PoleDaty, LiczbaDat> Daty{};
    std::array<PoleKodu, LiczbaKodow> Kody{};
    QString NiezdolnoscKod, PracaGorniczaKod, PracaSzczegolnaKod;
    // While set, the rules that do not apply on loading are skipped.
    bool Wczytywanie = false;
    QDate Dzisiaj = QDate::currentDate();

    bool Zaznaczony(int p) const { return Przelaczniki[std::size_t(p)].Zaznaczony; }
    bool Dostepny(int p) const { return Przelaczniki[std::size_t(p)].Dostepny; }

    // A click (or a change from code) on a box or radio button: its state,
    // then the rule with it as sender; a radio button unchecks its group.
    void Ustaw(int przelacznik, bool zaznaczony);
    // The date rule with the sender.
    void Regula(int przelacznik);

    // A new record's defaults (the boxes cleared, every date the year's
    // first day); the rule of "Społeczne od dnia" and the code rules follow.
    void Nowy(int rok);
    // The three code rules; run once after loading.
    void RegulyKodow();
    void UstawKodNiezdolnosci(const QString& kod);
    void UstawKodPracyGorniczej(const QString& kod);
    void UstawKodPracySzczegolnej(const QString& kod);
    // The hire and leave dates' copies.
    void UstawDateZatrudnienia(const QDate& d);
    void UstawDateZwolnienia(const QDate& d);

    // 1, 2, 4, 8 by the deregistration radio button; 0 without one.
    int TypWyrejestrowania() const;
    void UstawTypWyrejestrowania(int typ);
    // The date as saved: only while its box is on (the three period starts
    // while enabled); a null date otherwise.
    QDate DoZapisu(int data) const;

private:
    bool wlaczony(int p) const { return Zaznaczony(p) && Dostepny(p); }
    void zaznacz(int p, bool z);
    void regulaKodu(bool warunek, int poczatek, int doBox);
    void presety(int przelacznik);
};

} // namespace qx::payroll
