// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register form (object type 102) as the book form opens it for a VAT
// position, for tests: it reads the parameters it is handed and, on OK,
// writes a new child row or changes the one edited, by the test's steps.
#include "core/data/dataset.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include <QObject>
#include <functional>

namespace qx::book::entry_form_test {

class PozycjaRejestruZastepcza : public QObject, public RecordEdit {
public:
    struct Kroki {
        std::function<void()> Przygotuj;   // reads the parameters
        std::function<void(qx::db::Connection&, int id, int nadrzedny)> Dodaj;
        std::function<void(qx::db::Connection&, int id)> Popraw;
    };
    static inline int odpowiedz = mrOk;
    static inline int idNowej = 900;
    // A parameter handed to this form, as text.
    static QString Parametr(const char* nazwa)
    {
        return TListaParametrow::Pobierz(QString::fromLatin1(nazwa), LicznikFormatek + 1).toString();
    }
    PozycjaRejestruZastepcza(qx::db::Connection& c, Kroki k) : c_(c), k_(std::move(k))
    {
        InsertCommand = QStringLiteral("select 1");
    }

protected:
    void PrepareForm(bool) override
    {
        if (k_.Przygotuj)
            k_.Przygotuj();
        nadrzedny_ = Parametr("IDDokumentuNadrzednego").toInt();
        id_ = Rekord && trybEdycji() == 2 ? Rekord->FieldByName(QStringLiteral("ID")).AsInteger() : idNowej;
        UstawIdObiektu(id_);
    }
    void ApplyChanges(TCommand&) override { WykonajPolecenie = false; }
    void PoZapisie() override
    {
        if (trybEdycji() == 2)
            k_.Popraw(c_, id_);
        else
            k_.Dodaj(c_, id_, nadrzedny_);
    }
    int PokazModalnie() override { return odpowiedz; }
    int numerFormatki() const override { return 1; }
    void ustawNumerFormatki(int) override {}
    void Zwolnij() override { deleteLater(); }

private:
    qx::db::Connection& c_;
    Kroki k_;
    int id_ = 0;
    int nadrzedny_ = 0;
};

} // namespace qx::book::entry_form_test
