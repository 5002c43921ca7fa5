// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QTableWidget;
class QTextBrowser;

// Two small modal viewers: the columns of one record as name/value pairs
// (the edit forms' developer tool) and an XML file (the e-declarations'
// stored files and receipts). Esc closes both.
namespace qx {

class TDataSet;

// The record frame: one row per column of the dataset's current row,
// "<NULL>" for nulls.
class TRecordViewer {
public:
    explicit TRecordViewer(QTableWidget* tabela) : tabela_(tabela) {}
    void PokazRekord(const TDataSet& rekord);

private:
    QTableWidget* tabela_;
};

// Frees itself when closed.
class TFmRecordViewer : public QDialog {
public:
    explicit TFmRecordViewer(QWidget* owner = nullptr);
    QTableWidget* Tabela;
    TRecordViewer RecordViewer;
};

class TFXMLViewer : public QDialog {
public:
    explicit TFXMLViewer(QWidget* owner = nullptr);
    // Shows the file's text; false when it cannot be read.
    bool Navigate(const QString& plik);
    QTextBrowser* CppWebBrowser1;
};

// The XML of an electronic declaration in the XML viewer: the right
// "RV.Admin.Edekl.PokazEDwXML" for the declaration's owner first (a refusal
// throws EMessOut), "Dokument XML nie został utworzony" when it was never
// made; the file exists in the run's temporary folder only while shown.
void PokazXMLEDeklaracji(int id);

} // namespace qx
