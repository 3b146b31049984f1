// «Расчёт по массе»: how long a length, how large an area and how many whole pieces a mass of
// the size picked in the main window makes, and how much of it a tonne is.
//
//   by_mass_dialog.cpp    the window and its controls
//   by_mass_follow.cpp    the pick it shows, the piece size it takes, its place on the screen
//   by_mass_commands.cpp  Вычислить, the copy buttons and «В ведомость»
// Everything computed comes from CalculateByMass and CalculateMass; the window reads
// and writes texts only.
#pragma once

#include "tarven/calc/by_mass.h"
#include "tarven/calc/mass.h"
#include "tarven/ui/common/leave_check.h"
#include "tarven/ui/common/picked_size.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarven {

class DesktopServices;

class ByMassDialog final : public QDialog {
    Q_OBJECT

public:
    ByMassDialog(DesktopServices& services, QWidget* parent);

    // Shows the window for the pick, with the focus in the mass.
    void showFor(const PickedSize& pick, const InputTexts& mainInputs);

    // A later pick in the main window.
    void follow(const PickedSize& pick, const InputTexts& mainInputs);
    // An edit of the piece size in the main window.
    void followPiece(const InputTexts& mainInputs);

    // All three take the main window's piece size (`mainInputs`, the texts of its
    // inputs) where it holds one that has changed since it was last taken.

signals:
    // «В ведомость»: the whole pieces as the main window calculates them,
    // through CalculateMass, with the product they belong to.
    void addToListRequested(const tarven::Calculation& calculation, const QString& product);

private:
    // A caption, its field and its unit, shown and hidden together.
    struct InputRow {
        QLabel* caption;
        QWidget* field;
        QLabel* unit;
        void setVisible(bool visible) const;
    };
    // A result: read-only, with its copy button.
    struct ResultRow {
        QLabel* caption;
        QLineEdit* value;
        QLabel* unit;
        QPushButton* copy;
    };

    // by_mass_dialog.cpp
    void buildControls();
    void addPickRows(QGridLayout* grid, int& row);
    void addInputRows(QGridLayout* grid, int& row);
    void addResultRows(QGridLayout* grid, int& row);
    ResultRow addResultRow(QGridLayout* grid, int& row, const char* name, const QString& caption,
                           const QString& unit);
    void connectHandlers();
    QLineEdit* PieceField(Input input) const;

    // by_mass_follow.cpp
    void showPick();
    void takePiece(const InputTexts& mainInputs);
    void placeBesideMainWindow();

    // by_mass_commands.cpp
    bool checkNumberField(QWidget* field);
    void reportNotANumber(QWidget* field);
    ByMassInputs Inputs() const;
    std::optional<ByMassResults> calculate();
    void showResults(const ByMassResults& results);
    void clearResults();
    void copyResult(const QLineEdit* result);
    void addToList();
    void ShowError(const QString& text, QWidget* focus);

    DesktopServices& services_;
    PickedSize pick_;
    InputTexts takenPiece_; // the main window's piece size when last taken
    bool placed_ = false;
    LeaveCheck leaveCheck_{[this](QWidget* field) {
        return checkNumberField(field);
    }};

    QLabel* hintLabel_ = nullptr; // in the place of the pick, when there is none
    QLabel* productCaption_ = nullptr;
    QLabel* productLabel_ = nullptr;
    QLabel* sizeCaption_ = nullptr;
    QLabel* sizeLabel_ = nullptr; // with its unit
    QLabel* unitMassCaption_ = nullptr;
    QLabel* unitMassLabel_ = nullptr; // with its unit

    QLineEdit* massEdit_ = nullptr;
    QRadioButton* tonneButton_ = nullptr;
    QComboBox* pieceLengthBox_ = nullptr; // typed, or one of the stock lengths
    QLineEdit* sheetWidthEdit_ = nullptr;
    QLineEdit* sheetLengthEdit_ = nullptr;
    QLineEdit* areaEdit_ = nullptr;
    InputRow pieceLengthRow_{};
    InputRow sheetWidthRow_{};
    InputRow sheetLengthRow_{};
    InputRow areaRow_{};

    ResultRow extentRow_{};
    ResultRow extentPerTonneRow_{};
    ResultRow countRow_{};
    ResultRow piecesMassRow_{};
    ResultRow remainderRow_{};
    ResultRow piecesPerTonneRow_{};

    QPushButton* calculateButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace tarven
