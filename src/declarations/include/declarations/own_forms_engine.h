// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include "declarations/form_modules.h"
#include "declarations/forms_engine.h"

// The program's own forms engine: runs the registered form modules in
// process. It takes the session the program works on; the connection text
// it is handed is not read.
namespace qx::declarations {

// One module of a run with its values, in the order it was loaded.
struct TModulUruchomienia {
    QString Nazwa;
    std::unique_ptr<ModulFormularza> Modul; // none: not registered
    TWartosciFormularza Wartosci;
};

class SilnikFormularzy final : public ISilnikFormularzy {
public:
    void formsInit(quintptr oknoGlowne, quintptr oknoAplikacji) override;
    void formsFinish() override;
    void formsAddModule(const QByteArray& modul) override;
    void formsAddValue(const QByteArray& nazwa, const QByteArray& wartosc) override;
    void formsSetConnectionType(int rodzaj, const QByteArray& polaczenie) override;
    void formsSetCountProcedureName(const QByteArray& nazwa) override;
    void formsSetStoreConfigProcedureName(const QByteArray& nazwa) override;
    int formsRunForms() override;
    int formsGetValue(QByteArray& nazwa, QByteArray& wartosc) override;
    void formsRunPrint(int rodzaj, const QByteArray& tekst) override;
    QByteArray getXML() override;
    void formsAddMessage(const QByteArray (&teksty)[8]) override;
    int formsGetMessage(QByteArray (&teksty)[8]) override;
    void formsSetContext(int idPodatnika, int idUzytkownika, int dodatkowy, int data1, int data2,
                         int data3) override;
    void formsSetProjectsPath(const QByteArray& folder) override;
    void formsSetConfigPath(const QByteArray& folder) override;
    void formsSetBCBExternalProcedure(WywolanieSilnika wywolanie) override;

    // What the forms window works on.
    const TKontekstFormularza& Kontekst() const { return kontekst_; }
    std::vector<TModulUruchomienia>& Moduly() { return moduly_; }
    QList<TKomunikatFormularza>& Komunikaty() { return komunikaty_; }
    // Every module computes again, through the count procedure when one is
    // set up and registered; its messages replace those held.
    void Oblicz();
    // The same on the connection given, which may be a session of its own
    // on another thread (the session's background reader): the window's
    // thread then answers the callback and has made the session's private
    // folder (TDataM::TempDir) beforehand.
    void Oblicz(qx::db::Connection& c);
    // The remembered inputs of every module stored through the parameter
    // procedure for the taxpayer; nothing when none is set up.
    void ZapamietajParametry();
    const QString& FolderFormularzy() const { return folderProjektow_; }
    const QString& ProceduraObliczenia() const { return proceduraObliczenia_; }
    const QString& ProceduraParametrow() const { return proceduraParametrow_; }

private:
    // After a computation: the module's XML checked against its schema
    // when one is found ("PCzymWalidowane" "1"), else left unchecked ("").
    void walidujXml(TModulUruchomienia& m, QList<TKomunikatFormularza>& komunikaty) const;
    void oblicz(qx::db::Connection* c);
    TKontekstFormularza kontekst_;
    std::vector<TModulUruchomienia> moduly_;
    QList<TKomunikatFormularza> komunikaty_;
    QString folderProjektow_, folderKonfiguracji_, proceduraObliczenia_, proceduraParametrow_;
    // Drain positions: the module, -1 before its own entry, then the field.
    std::size_t modulOdczytu_ = 0;
    int poleOdczytu_ = -1;
    qsizetype komunikatOdczytu_ = 0;
};

// A module's values in its table's order, then those the table does not
// name in the order of their names.
QList<QPair<QString, QString>> WartosciWKolejnosci(const TModulUruchomienia& m);

struct TUslugiSilnikaFormularzy {
    using Pokaz = std::function<int(SilnikFormularzy& silnik)>;
    using Wydruk = std::function<void(SilnikFormularzy& silnik, int rodzaj, const QString& tekst)>;
    // The forms window of a run: 6, 7, 9 or 10 to save, anything else to
    // close; the windows fill it.
    THak<int(SilnikFormularzy& silnik)> PokazFormularze{"UslugiSilnikaFormularzy.PokazFormularze", "declarations/ui"};
    // Prints the loaded declaration: 0 to the printer under the title, 7 to
    // the PDF file of that path.
    THak<void(SilnikFormularzy& silnik, int rodzaj, const QString& tekst)> Drukuj{
        "UslugiSilnikaFormularzy.Drukuj", "declarations/ui"};
};
extern TUslugiSilnikaFormularzy UslugiSilnikaFormularzy;

// Installs the program's own engine as the maker of the engine binding.
void ZainstalujWlasnySilnikFormularzy();

} // namespace qx::declarations
