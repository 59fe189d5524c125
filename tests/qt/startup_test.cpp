// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// What the program sets up before its windows.

#include "qt/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

using tessarel::qt::decimalSeparatorOf;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void decimalSeparatorOfTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // An Arabic decimal separator is not ASCII: numbers are then typed with a point.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
  }
  void decimalSeparatorOfTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(decimalSeparatorOf(locale), separator);
  }

  void standardButtonsSpeakRussian() {
    QVERIFY(tessarel::qt::installRussianTranslation(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, "TEST", "?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Да"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Нет"));
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
