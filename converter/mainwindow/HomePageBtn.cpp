/*
 * Builds a push button whose contents come from its Designer form.
 */
#include "converter/mainwindow/HomePageBtn.h"

#include "ui_HomePageBtn.h"

HomePageBtn::HomePageBtn(QWidget* parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::HomePageBtn>())
{
    m_ui->setupUi(this);
}

HomePageBtn::~HomePageBtn() = default;
