// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Every text the program shows or writes, in one place. UTF-8. The texts are
// the program's own and are used byte for byte: mind doubled and trailing
// blanks where they stand.

#include <string>
#include <string_view>
#include <vector>

#include "base/quote.h"

// A line of a file, a field's text or a file name that a message quotes goes
// through quoted() (app/quote.h): bounded, control bytes shown visibly.

namespace tessarel::msg {

// --- Source files not picked ---------------------------------------------
inline constexpr std::string_view kPickCatalog = "Необходимо выбрать файл ObCat.txt";
inline constexpr std::string_view kPickFieldFile = "Необходимо выбрать файл PluzLeicaDat.txt";
inline constexpr std::string_view kPickTaskFile = "Необходимо выбрать файл OluzLeicaDat.txt";
// The delete-task command names the task file differently.
inline constexpr std::string_view kPickTaskFileToDelete = "Необходимо выбрать файл OluzLeica.dat";

// --- Working copies missing after their copy -----------------------------
inline constexpr std::string_view kNoObCat = "В каталоге нет файла ob.cat";
inline constexpr std::string_view kNoTahDat = "В каталоге нет файла Tah_Leica405.dat";
inline constexpr std::string_view kNoOluzDat = "В каталоге нет файла Oluz_Leica405.dat";

// --- Catalog --------------------------------------------------------------
inline constexpr std::string_view kCatalogCount = "- Всего пунктов: ";
inline constexpr std::string_view kAddPointFieldsEmpty =
    "Чтобы добавить точку, необходимо ввести данные в поля Имя X Y Z";
// Followed directly by the name, without a blank.
inline constexpr std::string_view kPointExists = "В файле ob.cat уже есть точка с именем";
inline constexpr std::string_view kNewCatalog = "В каталоге нет файла ObCat.txt, будет создан новый";
// Followed by the name.
inline constexpr std::string_view kNoSuchPoint = "В файле ob.cat нет точки с именем ";
// Header line of a catalog newly created by the add command.
inline constexpr std::string_view kNewCatalogHeader = "   1";

// --- Field-measurement file -------------------------------------------------
inline constexpr std::string_view kStationCount = "- Станций: ";
inline constexpr std::string_view kPointCount = "-     Точек: ";

// --- Task file and task editing ---------------------------------------------
inline constexpr std::string_view kTaskCount = "- Определяемых точек: ";
inline constexpr std::string_view kNewTaskFile = "Создан новый файл OluzLeicaDat.txt";
inline constexpr std::string_view kTaskFileName = "OluzLeicaDat.txt";
inline constexpr std::string_view kAddTaskNoMark =
    "Чтобы добавить задачу, необходимо ввести данные в поле \"Марка\" (Ориентир) - ИмяПункта";
inline constexpr std::string_view kAddTaskNoReflector =
    "Чтобы добавить задачу, необходимо ввести данные измерений в поле \"Отражатель\"";
inline constexpr std::string_view kAddTaskNoStation =
    "Чтобы добавить задачу, необходимо ввести данные в поле Имя новой (определяемой) точки";
inline constexpr std::string_view kAddTaskNoHeight =
    "Чтобы добавить задачу, необходимо ввести высоту прибора в поле h инстр.";
inline constexpr std::string_view kNoOluzDatNew = "В каталоге нет файла Oluz_Leica405.dat, будет создан новый";

// --- Rows the input-file commands refuse --------------------------------------
// A line of the user's file whose shape does not fit its place in the file;
// the command stops before it writes anything over the user's file.
inline std::string wrongLine(std::string_view file, std::size_t line, std::string_view text,
                             std::string_view expected) {
  return "Строка " + std::to_string(line) + " файла \"" + quoted(file, Cut::Middle) + "\": ожидается " +
         std::string(expected) + ", а в строке \"" + quoted(text) + "\". Файл не изменен.";
}
// The user's file ends where a line is still expected.
inline std::string fileEndsEarly(std::string_view file, std::size_t lastLine, std::string_view expected) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\" кончился на строке " + std::to_string(lastLine) +
         ", а ожидается еще " + std::string(expected) + ". Файл не изменен.";
}
inline constexpr std::string_view kExpectCatalogRow = "имя точки и три числа: X, Y, H";
inline constexpr std::string_view kExpectStationName = "имя станции";
inline constexpr std::string_view kExpectStationHeights =
    "строка из четырех чисел: высота прибора и МО (градусы, минуты, секунды)";
inline constexpr std::string_view kExpectOrientation = "имя пункта ориентирования";
inline constexpr std::string_view kExpectObservation =
    "имя точки и восемь чисел: ГУ (градусы, минуты, секунды), S накл., h вехи, ВУ (градусы, минуты, секунды)";
inline constexpr std::string_view kExpectMark = "строка марки: имя пункта";
inline constexpr std::string_view kExpectReflector = "строка отражателя: имя пункта и восемь чисел";
inline constexpr std::string_view kExpectStation = "строка станции: имя точки и четыре числа (h инстр. и МО)";
inline constexpr std::string_view kExpectTaskSeparator = "пустая строка между задачами";
// The delete-task command works only on tasks of three lines separated by one blank line.
inline std::string taskFileNotInLayout(std::string_view file, std::size_t line, std::string_view text) {
  return "Файл \"" + quoted(file, Cut::Middle) +
         "\" не упорядочен: задачи должны идти по три строки через одну "
         "пустую строку, а строка " +
         std::to_string(line) + " - \"" + quoted(text) +
         "\". Выполните \"Упорядочить файл OluzLeicaDat.txt\" и повторите удаление. Файл не изменен.";
}
// Several catalog rows carried the name to delete; all of them are removed.
inline std::string pointsDeleted(std::string_view name, std::size_t count) {
  return "Удалено точек с именем " + quoted(name) + ": " + std::to_string(count);
}
// The add-task command found the task file next to the catalog and adds to it.
inline std::string existingTaskFilePicked(std::string_view path) {
  return "Выбран существующий файл " + quoted(path, Cut::Middle) + ", задача будет добавлена в него";
}
// Entry fields of the add-task command that would give a row the normaliser refuses.
inline std::string nameWithBlank(std::string_view name) {
  return "Имя пункта не должно содержать пробелов: \"" + quoted(name) + "\"";
}
inline std::string badReflectorText(std::string_view text) {
  return "В поле \"Отражатель\" ожидаются имя пункта и восемь чисел через пробел (десятичный разделитель - "
         "точка): \"" +
         quoted(text) + "\"";
}
inline std::string badZeroPlace(std::string_view text) {
  return "В поле МО ожидаются шесть цифр (ГГ-ММ-СС): \"" + quoted(text) + "\"";
}

// --- Tacheometric survey ----------------------------------------------------
inline std::string surveyPointMissing(std::string_view nameField) {
  return "Пункт (точка) с именем :\"" + quoted(nameField) + "\" в каталоге не найден (ранее не определена) !!!";
}
inline constexpr std::string_view kListingStations = "Станций:";
inline constexpr std::string_view kListingPoints = "Точек:";

// --- Resection ----------------------------------------------------------------
inline std::string resectionPointMissing(std::string_view nameField) {
  return "Пункт с именем :\"" + quoted(nameField) + "\" в каталоге не найден !!!";
}
inline constexpr std::string_view kListingResected = "Определено Точек:";
// A task whose measurements make no triangle (the reflector too far off the
// line through the mark, or mark and reflector at one place).
inline std::string resectionNoSolution(std::string_view stationNameField) {
  return "Точка с именем :\"" + quoted(stationNameField) +
         "\" не определена: измерения не образуют треугольника, решения нет !!!";
}

// --- Export to the catalog ------------------------------------------------------
inline constexpr std::string_view kExportNoObCat = "В каталоге нет файла  ob.cat";
inline constexpr std::string_view kExportNoOluz = "В каталоге нет файла  oluz";
inline constexpr std::string_view kExportCount = "- Экспорт в Ob.cat, точек: ";

// --- Particulars, statements, Word-ready copies ---------------------------------
inline constexpr std::string_view kNextSteps = "Далее необходимо сформировать Отчеты и Сохранить отчетные файлы";

inline constexpr std::string_view kStatementTitle = "ВЕДОМОСТЬ";
inline constexpr std::string_view kSurveySubtitle = "вычисления координат и высот тахеометрической съемки";
inline constexpr std::string_view kResectionSubtitle = " решения обратной однократной линейно-угловой засечки";
inline constexpr std::string_view kSurveyProgramLine = "Таксимор-5, Tessarel_Rezona (ПЛУЗ)";
inline constexpr std::string_view kResectionProgramLine = "Таксимор-5, Tessarel_Rezona (ОЛУЗ)";
inline constexpr std::string_view kLabelObject = "Объект: ";
inline constexpr std::string_view kLabelLocation = "Расположение объекта: ";
inline constexpr std::string_view kLabelCustomer = "Заказчик: ";
inline constexpr std::string_view kLabelContractor = "Подрядчик: ";
inline constexpr std::string_view kLabelContract = "Договор: ";
inline constexpr std::string_view kLabelInstrument = "Прибор: Leica TCR 405 Pover, s/n ";
inline constexpr std::string_view kStatementColumns =
    "   Имя  |ГУ(ГГММСС)|Sнакл., м|hвехи, м|ВУ(ГГММСС)|Sгор., м| dh, м |    X, м   |   Y, м    |   H, м";
inline constexpr std::string_view kComputedBy = "Вычислил";
inline constexpr std::string_view kCheckedBy = "Проверил";

inline constexpr std::string_view kSurveyStatementMissing = "В каталоге нет файла  Taheo_Leica405.lst ";
inline constexpr std::string_view kSurveyStatementHowTo = "Необходимо выполнить \"ВЫЧИСЛИТЬ в файл Taheo\"";
inline constexpr std::string_view kResectionStatementMissing = "В каталоге нет файла  Oluz_Leica405.lst ";
inline constexpr std::string_view kResectionStatementHowTo = "Необходимо выполнить \"ВЫЧИСЛИТЬ в файл Oluz\"";

inline constexpr std::string_view kSurveyCopyMissing = "В каталоге нет файла  PluzLeicaOtchet.txt";
inline constexpr std::string_view kSurveyCopyHowTo =
    "Необходимо выполнить \"ВЫЧИСЛИТЬ в файл PluzLeica.txt\" и \"Сформировать отчет для печати в файл "
    "PluzLeicaOtchet.txt\"";
inline constexpr std::string_view kResectionCopyMissing = "В каталоге нет файла  Oluz_Leica405.lst ";
inline constexpr std::string_view kResectionCopyHowTo =
    "Необходимо выполнить \"ВЫЧИСЛИТЬ в файл Oluz_Leica405.lst\" и \"Сформировать отчет для печати в файл "
    "Oluz_Leica405.lst\"";
// The copies are opened where the delivery puts them, under their final names.
inline constexpr std::string_view kSurveyOpenInWord =
    "      Сохраните отчетные файлы и откройте в Word файл PluzLeicaOtch.doc из папки каталога ObCat.txt";
inline constexpr std::string_view kResectionOpenInWord =
    "      Сохраните отчетные файлы и откройте в Word файл OluzLeicaOtch.doc из папки каталога ObCat.txt";
inline constexpr std::string_view kInstructionRule =
    "           ---------------------------------------                 ";
// The statements are Windows-1251 text.
inline constexpr std::string_view kInstructionEncoding = "      Кодировку текста выберите: Кириллица (Windows)";
inline constexpr std::string_view kInstructionLandscape =
    "      В Разметка страницы установите Ориентация / Альбомная";
inline constexpr std::string_view kInstructionFont =
    "      или выделите весь текст и установите высоту шрифта 6.5";
inline constexpr std::string_view kInstructionSave =
    "      Сохраните файл в версии Word, принятой по умолчанию на вашем ПК";
inline constexpr std::string_view kInstructionCopy = "      или просто скопируйте текст в файл вашего отчета";
inline constexpr std::string_view kInstructionEnd = "      по инженерно-геодезическим работам.";
// After a statement is written: `fields` names the particulars (by their
// labels, joined by ", ") that held characters Windows-1251 lacks.
inline std::string particularsNotInCodePage(std::string_view fields) {
  return "В ведомость вместо знаков, которых нет в кодировке Windows-1251, записан знак \"?\". Проверьте поля: " +
         std::string(fields);
}

// --- Delivery ---------------------------------------------------------------------
inline constexpr std::string_view kDelivered = "Временные файлы удалены. Отчетные файлы см. Каталог";

// --- Guide window --------------------------------------------------------------------
inline constexpr std::string_view kTestPickFolder =
    "В окне слева от этой кнопки необходимо выбрать папку для файлов TEST";
inline constexpr std::string_view kTestCaption = "TEST";
inline constexpr std::string_view kTestSeeFolder = "См. файлы в папке ";
inline constexpr std::string_view kTestOverwriteCatalog = "Файл ObCat.txt существует. Перезаписать?";
inline constexpr std::string_view kTestOverwriteFieldFile = "Файл PluzLeicaDat.txt существует. Перезаписать?";
inline constexpr std::string_view kTestOverwriteTaskFile = "Файл OluzLeicaDat.txt существует. Перезаписать?";

// --- Control report and the window "Контроль" ----------------------------------------
inline constexpr std::string_view kControlCaption = "Контроль";
inline constexpr std::string_view kControlTitle = "КОНТРОЛЬ ИЗМЕРЕНИЙ И АПРИОРНАЯ ТОЧНОСТЬ";
inline constexpr std::string_view kControlSurveyMarker = "==== ПЛУЗ: контрольные измерения и точность (Tah_Leica405.dat)";
inline constexpr std::string_view kControlResectionMarker = "==== ОЛУЗ: геометрия и точность (Oluz_Leica405.dat)";
inline constexpr std::string_view kControlEnd = "====";
inline constexpr std::string_view kControlInstrument = "Прибор: углы ";
inline constexpr std::string_view kControlDistances = "\", расстояния ";
inline constexpr std::string_view kControlPpm = " мм + ";
inline constexpr std::string_view kControlCentring = " ppm, центрирование ";
inline constexpr std::string_view kControlHeights = " мм, высоты инструмента и вехи ";
inline constexpr std::string_view kControlMm = " мм";
inline constexpr std::string_view kControlLimits = "Предел СКО: в плане ";
inline constexpr std::string_view kControlLimitsHeight = " мм, по высоте ";
inline constexpr std::string_view kControlTolerance = " мм. Допуск контроля: в плане ";
inline constexpr std::string_view kControlStation = "Станция ";
inline constexpr std::string_view kControlOrientedOn = "  ориент. на ";
inline constexpr std::string_view kControlPointsHeader = "     Имя   mX,мм   mY,мм   mH,мм   mP,мм";
inline constexpr std::string_view kControlOverLimit = "  СВЕРХ ПРЕДЕЛА";
inline constexpr std::string_view kControlShotBy = "  контроль по ";
inline constexpr std::string_view kControlByCatalog = "каталогу";
inline constexpr std::string_view kControlByStation = "ст.";
inline constexpr std::string_view kControlOverTolerance = "  СВЕРХ ДОПУСКА";
inline constexpr std::string_view kControlWithinTolerance = "  в допуске";
inline constexpr std::string_view kControlOrientation = "  ориентирование: невязка по ";
inline constexpr std::string_view kControlPointMissing = "  пункт не найден: ";
inline constexpr std::string_view kControlTask = "Задача ";
inline constexpr std::string_view kControlMark = "  марка ";
inline constexpr std::string_view kControlReflector = "  отражатель ";
inline constexpr std::string_view kControlAngles = "  углы: при станции";
inline constexpr std::string_view kControlAtMark = "  при марке";
inline constexpr std::string_view kControlAtReflector = "  при отражателе";
inline constexpr std::string_view kControlSides = "  стороны: ст.-марка";
inline constexpr std::string_view kControlSideSh = "  ст.-отраж.";
inline constexpr std::string_view kControlSideD = "  марка-отраж.";
inline constexpr std::string_view kControlRatio = "  1:";
inline constexpr std::string_view kControlWeakAngle =
    "  ВНИМАНИЕ: слабый треугольник: угол менее 15 или более 165 градусов";
inline constexpr std::string_view kControlWeakRatio = "  ВНИМАНИЕ: слабый треугольник: стороны в отношении хуже 1:10";
inline constexpr std::string_view kControlAmbiguous = "  ВНИМАНИЕ: два решения; второе: X=";
inline constexpr std::string_view kControlNoTriangle = "  треугольник не решается";
inline constexpr std::string_view kControlSectionCounts = "Итого по разделу: проверок";
inline constexpr std::string_view kControlTotalCounts = "Всего: проверок";
inline constexpr std::string_view kControlCountOverTolerance = ", сверх допуска";
inline constexpr std::string_view kControlCountOverLimit = ", сверх предела СКО";
inline constexpr std::string_view kControlCountWeak = ", слабых треугольников";
inline constexpr std::string_view kControlCountAmbiguous = ", неоднозначных задач";
inline constexpr std::string_view kControlRecompute = "Пересчитать контроль";
inline constexpr std::string_view kControlNoComputation =
    "Нет данных для контроля: сначала выполните ВЫЧИСЛИТЬ (ПЛУЗ или ОЛУЗ)";
// A tolerance or accuracy field that holds no number, or a negative one.
inline std::string controlFieldInvalid(std::string_view label, std::string_view text) {
  return "Поле \"" + std::string(label) + "\": \"" + quoted(text) + "\" не является допустимым числом";
}
// A tolerance or accuracy field whose number lies outside the range the
// control report and the weights of the computations are made for.
inline std::string controlFieldOutOfRange(std::string_view label, std::string_view text, std::string_view lowest,
                                          std::string_view highest) {
  return "Поле \"" + std::string(label) + "\": значение \"" + quoted(text) + "\" вне допустимых пределов (от " +
         std::string(lowest) + " до " + std::string(highest) + ")";
}
// --- Tooltips of the main window --------------------------------------------------
inline constexpr std::string_view kTipHelp =
    "Руководство пользователя и тестовый пример. С чего начать: откройте руководство, кнопкой TEST "
    "запишите тестовые файлы в выбранную папку и выберите их в трех полях вверху окна.";
inline constexpr std::string_view kTipCatalog =
    "Каталог координат исходных пунктов (ObCat.txt): первая строка - число пунктов, далее по строке на "
    "пункт: Имя X Y H. Выберите файл кнопкой справа или впишите его полное имя.";
inline constexpr std::string_view kTipFieldFile =
    "Файл полевых измерений (PluzLeicaDat.txt): станции через пустую строку - имя станции; высота прибора и "
    "МО; пункт ориентирования; строки наблюдений. Выберите файл кнопкой справа или впишите его полное имя.";
inline constexpr std::string_view kTipTaskFile =
    "Файл задач обратной засечки (OluzLeicaDat.txt): по три строки на задачу (Марка, Отражатель, станция) "
    "через пустую строку. Выберите файл кнопкой справа или впишите его полное имя.";
inline constexpr std::string_view kTipReportFolder =
    "Папка отчетных файлов: папка выбранного каталога ObCat.txt. Сюда сохраняются списки координат и "
    "ведомости.";
// The program's name line: its name and version.
inline std::string versionTip(std::string_view program, std::string_view version) {
  return std::string(program) + " (Тессарел), версия " + std::string(version);
}

// --- Errors of the file layer and of number reading ------------------------------------
// `reason` is a short Russian explanation of the system error, possibly empty.
inline std::string withReason(std::string text, std::string_view reason) {
  if (!reason.empty()) text += ": " + std::string(reason);
  return text;
}
inline std::string cannotOpen(std::string_view file, std::string_view reason) {
  return withReason("Не удалось открыть файл \"" + quoted(file, Cut::Middle) + "\"", reason);
}
inline std::string cannotCreate(std::string_view file, std::string_view reason) {
  return withReason("Не удалось создать файл \"" + quoted(file, Cut::Middle) + "\"", reason);
}
inline std::string cannotWrite(std::string_view file, std::string_view reason) {
  return withReason("Не удалось записать файл \"" + quoted(file, Cut::Middle) + "\"", reason);
}
inline std::string cannotDelete(std::string_view file, std::string_view reason) {
  return withReason("Не удалось удалить файл \"" + quoted(file, Cut::Middle) + "\"", reason);
}
inline std::string notANumber(std::string_view token, std::string_view file, std::size_t line) {
  return "Ошибка чтения числа: \"" + quoted(token) + "\" не является числом (файл \"" + quoted(file, Cut::Middle) +
         "\", строка " + std::to_string(line) + ")";
}
inline std::string numberMissing(std::string_view file, std::size_t line) {
  return "Ошибка чтения числа: файл \"" + quoted(file, Cut::Middle) + "\" кончился на строке " +
         std::to_string(line) + ", а ожидалось число";
}
// A text typed into an entry field that is not a number.
inline std::string notAValue(std::string_view text) {
  return "\"" + quoted(text) + "\" не является допустимым числом";
}
// A picked file that is one of the program's working files.
inline std::string userFileIsWorkingFile(std::string_view file) {
  return "Файл \"" + quoted(file, Cut::Middle) +
         "\" совпадает с рабочим файлом программы, который она перезаписывает и удаляет при выходе. "
         "Переименуйте его или перенесите в другую папку.";
}
inline std::string internalError(std::string_view what) { return "Внутренняя ошибка программы: " + quoted(what); }

// --- Faults of the world around the program: odd encodings, a second run in
// --- the same folder, names that cut into one, lists a computation left unfinished
// A picked file that is not plain 8-bit text; `encoding` is what it looks like.
inline std::string notPlainText(std::string_view file, std::string_view encoding) {
  const bool markedUtf8 = encoding.starts_with("UTF-8");
  return "Файл \"" + quoted(file, Cut::Middle) + "\" не прочитан: похоже на " + std::string(encoding) +
         "; сохраните файл в кодировке Windows-1251 или UTF-8" + (markedUtf8 ? " без BOM" : "") +
         ". Файл не изменен.";
}
// Another run of the program works in the same working directory.
inline std::string anotherRunHere(std::string_view folder, long processId, std::string_view user = {}) {
  std::string text = "В папке \"" + quoted(folder, Cut::Middle) + "\" уже работает другая копия программы";
  if (processId > 0) text += " (процесс " + std::to_string(processId) + ")";
  if (!user.empty()) text += ", её запустил пользователь \"" + quoted(user) + "\"";
  return text +
         ". Рабочие файлы у копий общие, и они испортили бы друг другу данные. Закройте ту копию или "
         "запустите программу из другой папки. Эта копия завершается, ничего не изменив.";
}
// The lock file is left by a run that has ended, and this account cannot
// replace it (another account's file in a folder where only owners delete).
inline std::string staleLockHere(std::string_view lockFile, std::string_view reason) {
  return "Файл блокировки \"" + quoted(lockFile, Cut::Middle) +
         "\" остался от завершённой копии программы, и заменить его нельзя (" + std::string(reason) +
         "). Удалите этот файл и запустите программу снова. Эта копия завершается, ничего не изменив.";
}
// Under the lock file's name there is a folder, a link, a device or a pipe.
inline std::string lockNotAFile(std::string_view lockFile) {
  return "Под именем файла блокировки \"" + quoted(lockFile, Cut::Middle) +
         "\" существует не обычный файл (папка, ссылка, устройство или канал), и нельзя убедиться, что в папке "
         "не работает другая копия программы. Удалите его и запустите программу снова. Эта копия завершается, "
         "ничего не изменив.";
}
// The lock file cannot be created in a folder where files can be written.
inline std::string lockCannotBeMade(std::string_view lockFile, std::string_view reason) {
  return "Не удалось создать файл блокировки \"" + quoted(lockFile, Cut::Middle) + "\" (" + std::string(reason) +
         "), и нельзя убедиться, что в папке не работает другая копия программы. Эта копия завершается, ничего "
         "не изменив.";
}
inline constexpr std::string_view kAnotherRunCaption = "Программа уже запущена";
// Two names of one file that are equal, or cut inside a letter, once cut to
// their 8-byte name field.
inline std::string namesCutEqual(std::string_view file, std::size_t line1, std::string_view name1,
                                 std::size_t line2, std::string_view name2, std::string_view cut) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\": имена \"" + quoted(name1) + "\" (строка " +
         std::to_string(line1) + ") и \"" + quoted(name2) + "\" (строка " + std::to_string(line2) +
         ") в поле имени из 8 байт становятся одним именем \"" + std::string(cut) +
         "\". Сократите имена так, чтобы они различались в первых 8 байтах (буква кириллицы в UTF-8 "
         "занимает 2 байта). Файл не изменен.";
}
inline std::string nameCutInsideLetter(std::string_view file, std::size_t line, std::string_view name) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\", строка " + std::to_string(line) + ": имя \"" + quoted(name) +
         "\" длиннее поля имени из 8 байт, и поле разрезало бы букву пополам (буква кириллицы в UTF-8 "
         "занимает 2 байта). Сократите имя. Файл не изменен.";
}
// A computed value that is not a finite number (the measurements or the
// coordinates of the file are far too large).
inline std::string valueNotFinite(std::string_view file, std::size_t line, std::string_view name) {
  return "Строка " + std::to_string(line) + " файла \"" + quoted(file, Cut::Middle) + "\", точка \"" + quoted(name) +
         "\": вычисленное значение не является конечным числом (проверьте измерения и координаты). "
         "Вычисление остановлено на этой строке.";
}
// A coordinate list whose computation did not finish is kept back at delivery.
inline std::string listKeptBack(std::string_view list, std::string_view deliveredAs) {
  return "Файл " + std::string(list) + " не скопирован в " + std::string(deliveredAs) +
         ": вычисление, которое его писало, не завершилось (число точек в первой строке не совпадает с "
         "записями). Прежний " +
         std::string(deliveredAs) + " оставлен без изменений; выполните вычисление заново.";
}
inline std::string numberTooLarge(std::string_view token, std::string_view file, std::size_t line) {
  return "Ошибка чтения числа: \"" + quoted(token) + "\" - слишком большое число (файл \"" +
         quoted(file, Cut::Middle) + "\", строка " + std::to_string(line) + ")";
}
inline std::string valueTooLarge(std::string_view text) {
  return "\"" + quoted(text) + "\" - слишком большое число";
}

// --- Results read back for the export and the plan ----------------------------------
// A coordinate list whose records do not match the rows or tasks of its input
// file (the input file was read again after the computation).
inline std::string resultsDisagree(std::string_view list, std::size_t line) {
  return "Файл \"" + quoted(list, Cut::Middle) + "\" (строка " + std::to_string(line) +
         ") не соответствует исходным данным: выполните вычисление заново";
}

// --- Export of the results to CAD and GIS formats ------------------------------------
inline constexpr std::string_view kExportCaption = "Экспорт результатов";
inline constexpr std::string_view kExportCommand = "Экспорт результатов…";
inline constexpr std::string_view kExportNoLayer = "Не выбран ни один слой для экспорта";
inline constexpr std::string_view kExportNoTarget = "Необходимо указать файл для экспорта";
inline constexpr std::string_view kExportNothing =
    "Нет результатов для экспорта: прочитайте каталог или выполните вычисление";
inline std::string exportPointsOnly(std::string_view format) {
  return "В файл " + std::string(format) + " записываются только точки: выберите слой control, stations или survey";
}
inline constexpr std::string_view kExportCrsUnknownReason = "определение не распознано";
inline constexpr std::string_view kExportGdalUnknownReason = "причина не сообщена";
inline constexpr std::string_view kExportNoCrs = "Система координат: не задана (местная система)";
// `names`: the runner's names of every format, "dxf, gpkg, ... или kml".
inline std::string exportUnknownFormat(std::string_view name, std::string_view names) {
  return "Неизвестный формат экспорта \"" + quoted(name) + "\": " + std::string(names);
}
inline std::string exportNeedsCrs(std::string_view format) {
  return "Формат " + std::string(format) +
         " задаётся в широте и долготе: укажите систему координат (EPSG:NNNN или строку PROJ). Файлы не записаны.";
}
inline std::string exportCrsRefused(std::string_view crs, std::string_view reason) {
  return "Система координат \"" + quoted(crs) + "\" не принята: " + std::string(reason) + ". Файлы не записаны.";
}
inline std::string exportCrsNotPlane(std::string_view crs) {
  return "Система координат \"" + quoted(crs) +
         "\" не является плоской прямоугольной: координаты X, Y даны в метрах. Файлы не записаны.";
}
inline std::string exportFolderMissing(std::string_view file, std::string_view folder) {
  return "Не удалось записать файл \"" + quoted(file, Cut::Middle) + "\": папка \"" + quoted(folder, Cut::Middle) +
         "\" не существует";
}
inline std::string exportTargetIsFolder(std::string_view file) {
  return "Не удалось записать файл \"" + quoted(file, Cut::Middle) + "\": это папка, а не файл";
}
inline std::string exportGdalFailed(std::string_view file, std::string_view reason) {
  return "Не удалось записать файл \"" + quoted(file, Cut::Middle) + "\" (GDAL): " + std::string(reason) +
         ". Файлы не записаны.";
}
inline std::string exportOverwrite(std::string_view file) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\" существует. Перезаписать?";
}
// The question of every command that would replace files the user named:
// one file, or several (all of them named).
inline std::string replaceQuestion(const std::vector<std::string>& files) {
  if (files.size() == 1) return "Файл \"" + quoted(files.front(), Cut::Middle) + "\" существует. Перезаписать?";
  std::string names;
  for (const std::string& file : files) names += (names.empty() ? "\"" : ", \"") + quoted(file, Cut::Middle) + "\"";
  return "Файлы " + names + " уже существуют. Перезаписать?";
}
// A target of export or plan that is the program's own file: the lock of a
// working folder or a staging file of a command.
inline std::string targetIsProgramFile(std::string_view file) {
  return "Файл \"" + quoted(file, Cut::Middle) +
         "\" не записан: это служебный файл программы (блокировка рабочей папки или временный файл записи). "
         "Выберите другое имя.";
}
// A target whose name is longer than the file system takes.
inline std::string targetNameTooLong(std::string_view file, std::size_t longestBytes) {
  return "Файл \"" + quoted(file, Cut::Middle) +
         "\" не записан: имя файла длиннее, чем допускает файловая система (" + std::to_string(longestBytes) +
         " байт). Выберите имя короче.";
}
// A file operation the system refused where no command expected it.
inline std::string fileOperationFailed(std::string_view file, std::string_view reason) {
  return withReason("Не удалось обработать файл \"" + quoted(file, Cut::Middle) + "\"", reason);
}
// What the window's pickers hold, as a message names them.
inline constexpr std::string_view kPickedCatalog = "каталог координат исходных пунктов";
inline constexpr std::string_view kPickedFieldFile = "файл полевых измерений";
inline constexpr std::string_view kPickedTaskFile = "файл заданий";
// A target of export or plan that is a file picked in the window as an input.
inline std::string targetIsPickedInput(std::string_view file, std::string_view what) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\" не записан: это " + std::string(what) +
         ", выбранный в окне программы. Выберите другое имя.";
}
// A target that exists and is no plain file (a folder, a device, a pipe).
inline std::string targetNotAFile(std::string_view file) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\" не записан: под этим именем существует не обычный файл "
         "(папка, устройство или канал)";
}
inline std::string exportFormatLine(std::string_view format) { return "Формат: " + std::string(format); }
inline std::string exportCrsLine(std::string_view crs) { return "Система координат: " + quoted(crs); }
inline std::string exportPointLayerLine(std::string_view layer, std::size_t count) {
  return "Слой " + std::string(layer) + ": точек " + std::to_string(count);
}
inline std::string exportLineLayerLine(std::string_view layer, std::size_t count) {
  return "Слой " + std::string(layer) + ": линий " + std::to_string(count);
}
inline std::string exportTriangleLayerLine(std::string_view layer, std::size_t count) {
  return "Слой " + std::string(layer) + ": треугольников " + std::to_string(count);
}
inline std::string exportFileLine(std::string_view file) { return "Записан файл " + quoted(file, Cut::Middle); }
// The export dialog.
inline constexpr std::string_view kExportDialogFormat = "Формат:";
inline constexpr std::string_view kExportDialogTarget = "Файл:";
inline constexpr std::string_view kExportDialogBrowse = "Обзор…";
inline constexpr std::string_view kExportDialogCrs = "Система координат:";
inline constexpr std::string_view kExportDialogCrsHint = "EPSG:NNNN, строка PROJ или WKT; пусто — местная система";
inline constexpr std::string_view kExportDialogLayers = "Слои:";
inline constexpr std::string_view kExportLayerControl = "control — исходные пункты каталога";
inline constexpr std::string_view kExportLayerStations = "stations — станции и определённые ОЛУЗ станции";
inline constexpr std::string_view kExportLayerSurvey = "survey — точки тахеометрической съемки";
inline constexpr std::string_view kExportLayerSightlines = "sightlines — линии визирования и ориентирования";
inline constexpr std::string_view kExportLayerResection = "resection — треугольники ОЛУЗ";
inline constexpr std::string_view kExportLayerLineWork = "линии по кодам — слой на каждый слой таблицы кодов";
inline constexpr std::string_view kExportDialogLineWork3d = "линии по кодам в 3D, с высотами точек";
inline constexpr std::string_view kExportDialogWrite = "Экспорт";
inline constexpr std::string_view kExportDialogCancel = "Отмена";
// --- Import of GSI raw data ------------------------------------------------------------
// The station prompt of the import's dialog (its other texts: formats/raw/raw_messages.h).
inline constexpr std::string_view kGsiStationPrompt = "Имя станции для измерений до первой установки станции:";
inline constexpr std::string_view kGsiDefaultStation = "ST1";
// Beside a catalog row from a point record that lacks one of its coordinates.
inline constexpr std::string_view kGsiCoordinatesIncomplete = "  (не все координаты записаны)";
inline constexpr std::string_view kGsiReportCaption = "Импорт измерений GSI";
inline constexpr std::string_view kGsiOverwriteCaption = "Импорт измерений GSI";
// `names`: the files that exist, joined by ", ".
inline std::string gsiOverwrite(std::string_view names) {
  return "Файлы " + std::string(names) + " уже существуют. Перезаписать?";
}
// What is wrong with one word.
inline constexpr std::string_view kGsiWordShape =
    "ожидаются индекс слова (две цифры), четыре знака информации (цифры или точки), знак + или - и 8 или 16 "
    "знаков данных";
inline constexpr std::string_view kGsiDataNotDigits = "в данных числового слова допустимы только цифры";
inline constexpr std::string_view kGsiDataNotText = "в данных слова допустимы только латинские буквы, цифры и знаки";
inline constexpr std::string_view kGsiNoUnit = "нет цифры единиц измерения (шестой знак слова)";
inline std::string gsiNoSuchUnit(char unit) {
  return std::string("единиц измерения с цифрой ") + unit + " не бывает";
}
inline std::string gsiUnitNotAngle(char unit) {
  return std::string("цифра единиц ") + unit + " означает длину, а в слове угол";
}
inline std::string gsiUnitNotLength(char unit) {
  return std::string("цифра единиц ") + unit + " означает угол, а в слове длина";
}
inline constexpr std::string_view kGsiOver59 = "минуты или секунды больше 59";
// A word, a block or a name the import refuses; nothing is written.
inline std::string gsiBadWord(std::string_view file, std::size_t line, std::string_view word,
                              std::string_view reason) {
  return "Строка " + std::to_string(line) + " файла \"" + quoted(file, Cut::Middle) + "\": слово \"" + quoted(word) +
         "\" не распознано: " + std::string(reason) + ". Файлы не записаны.";
}
inline std::string gsiBadBlock(std::string_view file, std::size_t line, std::string_view reason) {
  return "Строка " + std::to_string(line) + " файла \"" + quoted(file, Cut::Middle) + "\": " + std::string(reason) +
         ". Файлы не записаны.";
}
inline constexpr std::string_view kGsiNoPointName = "блок измерений без имени точки (слова 11)";
inline constexpr std::string_view kGsiNoHorizontal = "в блоке измерений нет горизонтального круга (слова 21)";
inline constexpr std::string_view kGsiNoZenith = "в блоке измерений нет вертикального круга (слова 22)";
inline constexpr std::string_view kGsiNoDistance =
    "в блоке измерений нет расстояния: ни наклонного (слово 31), ни горизонтального (слово 32)";
inline constexpr std::string_view kGsiZenithFlat =
    "наклонное расстояние нельзя получить из горизонтального: зенитное расстояние 0 или 180 градусов";
inline std::string gsiNameTooLong(std::string_view name) {
  return "имя точки \"" + quoted(name) +
         "\" длиннее 8 знаков; программа сравнивает имена по 8 знакам, и укороченное имя могло бы совпасть с "
         "другим. Переименуйте точку";
}
inline std::string gsiBadStationName(std::string_view name) {
  return "Имя станции \"" + quoted(name) +
         "\" не подходит: нужны от 1 до 8 латинских букв, цифр или знаков без пробелов";
}
inline std::string gsiNothingToImport(std::string_view file) {
  return "Файл \"" + quoted(file, Cut::Middle) + "\": в нем нет ни одного блока измерений. Файлы не записаны.";
}
inline std::string gsiOutputIsSource(std::string_view file) {
  return "Файл GSI \"" + quoted(file, Cut::Middle) +
         "\" называется так же, как файл, который пишет импорт. Переименуйте его. Файлы не записаны.";
}
// The log of an import.
inline std::string gsiLogSource(std::string_view file, std::size_t lines, std::size_t blocks,
                                std::string_view format) {
  return "Файл " + quoted(file, Cut::Middle) + " (" + std::string(format) + "): строк " + std::to_string(lines) +
         ", блоков " + std::to_string(blocks);
}
inline constexpr std::string_view kGsiFormat8 = "GSI-8";
inline constexpr std::string_view kGsiFormat16 = "GSI-16";
inline constexpr std::string_view kGsiFormatBoth = "GSI-8 и GSI-16";
inline std::string gsiLogCounts(std::size_t stations, std::size_t rows, std::size_t tasks) {
  return "Станций: " + std::to_string(stations) + ", строк измерений: " + std::to_string(rows) +
         ", задач обратной засечки: " + std::to_string(tasks);
}
inline std::string gsiLogStation(std::string_view station, std::size_t line, std::string_view orientation,
                                 std::size_t rows) {
  return "Станция " + std::string(station) + " (строка " + std::to_string(line) + "): ориентирование на " +
         std::string(orientation) + ", строк измерений " + std::to_string(rows);
}
inline std::string gsiLogTask(std::string_view station, std::size_t line, std::string_view mark,
                              std::string_view reflector) {
  return "Станция " + std::string(station) + " (строка " + std::to_string(line) +
         ") без координат с двумя наведениями - задача обратной засечки: марка " + std::string(mark) +
         ", отражатель " + std::string(reflector);
}
inline std::string gsiLogUnnamedStation(std::string_view station) {
  return "  Измерения до первой установки станции отнесены к станции " + std::string(station) +
         " (имя задано при импорте)";
}
inline std::string gsiLogReduced(std::string_view amount) {
  return "  Отсчет на точку ориентирования не нулевой: из всех горизонтальных отсчетов станции вычтено " +
         std::string(amount);
}
inline std::string gsiLogHeightFromRows(std::size_t line) {
  return "  Высота прибора взята из блока измерений (строка " + std::to_string(line) + ")";
}
inline constexpr std::string_view kGsiLogNoHeight = "  Высота прибора не записана, принята 0";
inline std::string gsiLogHeightChanged(std::size_t line) {
  return "  Высота прибора меняется в строке " + std::to_string(line) + ": оставлена первая";
}
inline std::string gsiLogNoReflectorHeight(std::size_t count) {
  return "Высота отражателя (слово 87) не записана в блоках измерений: " + std::to_string(count) +
         ", принята 0";
}
inline std::string gsiLogSlopeFromLevel(std::size_t count) {
  return "Наклонное расстояние вычислено по горизонтальному (слово 32) и зенитному расстоянию в блоках: " +
         std::to_string(count);
}
inline constexpr std::string_view kGsiLogFeet = "Длины в футах переведены в метры (1 фут = 0.3048 м)";
inline std::string gsiLogAngleUnits(std::string_view units) {
  return "Углы записаны в единицах: " + std::string(units) + "; в файлах - градусы, минуты, секунды";
}
inline constexpr std::string_view kGsiUnitGon = "гоны";
inline constexpr std::string_view kGsiUnitDecimal = "десятичные градусы";
inline constexpr std::string_view kGsiUnitSexagesimal = "градусы, минуты, секунды";
inline constexpr std::string_view kGsiUnitMil = "тысячные (6400)";
inline constexpr std::string_view kGsiLogZeroPlace =
    "МО каждой станции записано 90 00 00: зенитные расстояния прибора уже исправлены за место нуля";
inline std::string gsiLogSetUpWithoutRows(std::string_view station, std::size_t line) {
  return "Установка станции " + std::string(station) + " (строка " + std::to_string(line) +
         ") без измерений пропущена";
}
inline std::string gsiLogSkippedBlocks(std::size_t count) {
  return "Пропущено блоков без измерений (коды, пояснения): " + std::to_string(count);
}
inline std::string gsiLogUnknownWords(std::size_t count, std::string_view indices) {
  return "Пропущено слов с неизвестным индексом: " + std::to_string(count) + " (индексы " + std::string(indices) +
         ")";
}
inline std::string gsiLogCorrections(std::string_view words) {
  return "Поправки дальномера (слова 51, 58, 59, только для сведения): " + std::string(words);
}
inline constexpr std::string_view kGsiLogCatalogRows =
    "Точки с координатами (строки для каталога ObCat.txt: имя, X, Y, H):";
inline std::string gsiLogWritten(std::string_view path) { return "Записан файл " + quoted(path, Cut::Middle); }

}  // namespace tessarel::msg

// The plan window and the plan sheet.
namespace tessarel::msg::plan {
inline constexpr const char* kWindowCaption = "План";
inline constexpr const char* kMenuPlan = "План";
inline constexpr const char* kMenuPrint = "Печать плана…";
inline constexpr const char* kMenuCommands = "Команды";
inline constexpr const char* kNothingComputed =
    "Нет результатов вычислений: выполните \"ВЫЧИСЛИТЬ в файл PluzLeica.txt\" или \"ВЫЧИСЛИТЬ в файл OluzLeica.txt\"";
inline constexpr const char* kFitAll = "Показать всё";
inline constexpr const char* kSaveView = "Сохранить вид…";
inline constexpr const char* kSheetTitle = "План съемки";
inline constexpr const char* kLegend = "Условные обозначения";
inline constexpr const char* kLegendControl = "пункт каталога";
inline constexpr const char* kLegendStation = "станция съемки";
inline constexpr const char* kLegendSurveyed = "снятая точка";
inline constexpr const char* kLegendResected = "станция ОЛУЗ";
inline constexpr const char* kLegendOrientation = "ориентирование";
inline constexpr const char* kLegendSight = "визирный луч";
inline constexpr const char* kLegendTriangle = "треугольник ОЛУЗ";
inline constexpr const char* kObject = "Объект:";
inline constexpr const char* kLocation = "Расположение:";
inline constexpr const char* kCustomer = "Заказчик:";
inline constexpr const char* kContractor = "Подрядчик:";
inline constexpr const char* kComputedBy = "Вычислил:";
inline constexpr const char* kCheckedBy = "Проверил:";
inline constexpr const char* kDate = "Дата:";
inline constexpr const char* kScale = "Масштаб:";
inline constexpr const char* kPaper = "Формат:";
inline constexpr const char* kPortrait = "книжная";
inline constexpr const char* kLandscape = "альбомная";
inline constexpr const char* kFit = "по размеру";
inline constexpr const char* kFile = "Файл:";
inline constexpr const char* kStation = "станция";
inline constexpr const char* kMark = "марка";
inline constexpr const char* kOrientation = "ориентир";
inline constexpr const char* kRow = "строка";
// Why a sheet drawn into memory is not written: the toolkit could not draw it.
inline constexpr std::string_view kSheetNotDrawn = "не удалось построить изображение листа";
inline constexpr const char* kNoPlanSheet = "Печать плана недоступна: программа собрана без графической части";
inline std::string badScale(std::string_view text) {
  return "Масштаб \"" + quoted(text) + "\" не распознан: ожидается 1:500, 1:1000, 1:2000, 1:5000 или fit";
}
inline std::string badPaper(std::string_view text) {
  return "Формат \"" + quoted(text) + "\" не распознан: ожидается A4, A3, A4-landscape или A3-landscape";
}
inline std::string badPlanFile(std::string_view path) {
  return "Файл плана \"" + quoted(path, Cut::Middle) + "\" должен оканчиваться на .pdf, .png или .svg";
}
inline std::string badViewFile(std::string_view path) {
  return "Файл вида \"" + quoted(path, Cut::Middle) + "\" должен оканчиваться на .png или .svg";
}
inline std::string planWritten(std::string_view path) {
  return "План записан в файл \"" + quoted(path, Cut::Middle) + "\"";
}
inline constexpr std::string_view kPlanCaption = "План";
inline constexpr const char* kContract = "Договор:";
inline constexpr const char* kInstrument = "Прибор:";
inline constexpr const char* kCoordinateSystem = "Система координат:";
inline constexpr const char* kHeightSystem = "Система высот:";
inline constexpr const char* kSheet = "Лист:";
inline std::string scaleCaption(std::string_view scale) { return "Масштаб " + std::string(scale); }
inline std::string neighbourSheet(int number) { return "лист " + std::to_string(number); }
inline std::string sheetOf(int number, int count) {
  return std::to_string(number) + " из " + std::to_string(count);
}
inline std::string badSheet(std::string_view text) {
  return "Номер листа \"" + quoted(text) + "\" не распознан: ожидается 1, 2, 3, ...";
}
inline std::string badGridOrigin(std::string_view text) {
  return "Начало разграфки \"" + quoted(text) + "\" не распознано: ожидаются X и Y юго-западного угла листа, м";
}
inline std::string badHeightDecimals(std::string_view text) {
  return "Число знаков высот \"" + quoted(text) + "\" не распознано: ожидается 2 или 3";
}
inline constexpr const char* kGridOrigin = "Начало разграфки (X Y):";
inline constexpr const char* kGridOriginTip =
    "X и Y юго-западного угла одного из листов, м; пусто: углы листов в круглых координатах";
inline constexpr const char* kHeightDecimals = "Знаков в высотах:";
inline std::string noSuchSheet(int number, int count) {
  return "Листа " + std::to_string(number) + " нет: в плане листов " + std::to_string(count);
}
inline std::string oneSheetPerPicture(std::string_view path, int count) {
  return "В файл \"" + quoted(path, Cut::Middle) + "\" (PNG или SVG) пишется один лист, а в плане листов " +
         std::to_string(count) + ": укажите номер листа или выберите PDF";
}
// What a page leaves out, by name: `names` separated by ", ".
inline std::string pointsLeftOut(std::size_t count, std::string_view names) {
  return "Не показаны на плане точки (" + std::to_string(count) + "): " + std::string(names);
}
inline std::string labelsUnplaced(std::string_view sheet, std::size_t count, std::string_view names) {
  return "Без подписи" + (sheet.empty() ? std::string() : " на листе " + std::string(sheet)) + " точки (" +
         std::to_string(count) + "): " + std::string(names);
}
inline std::string sheetsWritten(int count) { return "Листов в плане: " + std::to_string(count); }
inline constexpr const char* kSheets = "Листы:";
inline constexpr const char* kAllSheets = "все листы";
inline constexpr const char* kSheetAtCentre = "лист в центре окна";
inline constexpr const char* kAsTheWindowShows = "как в окне (по центру вида)";
}  // namespace tessarel::msg::plan

// --- Captions and initial texts of the windows' controls -------------------------
// Named after the window and the control that shows them.
namespace tessarel::msg::caption {

// The main window's title after the program's name, and its tail after the version.
inline constexpr std::string_view kMainTitleName = " (Тессарел), v ";
inline constexpr std::string_view kMainTitleTail =
    ",  jkt  - - Решение прямой и обратной однократной линейно-угловой засечки (постобработка)";
// Column headers over the panes.
inline constexpr std::string_view kNamesHeader = "Имя       |          X, м      |       Y, м           |   H, м";
inline constexpr std::string_view kObservationHeader =
    "Имя  | ГУ (ГрадМинСек) | S накл., м| h вехи, м|  ВУ  (ГрадМинСек)";
inline constexpr std::string_view kStatementHeader =
    "   Имя      |ГУ(ГрМинСек)|  S накл., м | h вехи, м|  ВУ (ГрМинСек)|    S гор., м   |      dh, м    |"
    "           X, м          |         Y, м           |        H, м";
inline constexpr std::string_view kOk = "OK";
// The guide window's title after the program's name, and its tail after the version.
inline constexpr std::string_view kGuideTitleName = ", v ";
inline constexpr std::string_view kGuideTitleTail = " - Руководство пользователя";

// the main window
inline constexpr std::string_view kMainLabel11 = "Объект:";
inline constexpr std::string_view kMainLabel12 = "Расположение объекта:";
inline constexpr std::string_view kMainLabel13 = "Заказчик:";
inline constexpr std::string_view kMainLabel14 = "Подрядчик:";
inline constexpr std::string_view kMainLabel15 = "Договор:";
inline constexpr std::string_view kMainLabel16 = "Прибор: Leica TCR 405 Pover, s/n";
inline constexpr std::string_view kMainLabel17 = "Вычислил:";
inline constexpr std::string_view kMainLabel18 = "Проверил:";
inline constexpr std::string_view kMainEdit6 =
    "Многоэтажный многоквартирный жилой дом с подземной автопарковкой и аквапарком";
inline constexpr std::string_view kMainEdit7 = "по ул. Водная в Советском районе г. Челябинска";
inline constexpr std::string_view kMainEdit8 = "DID Ividudezo";
inline constexpr std::string_view kMainEdit9 = "ИП Бурмалев А.Н.";
inline constexpr std::string_view kMainEdit10 = "Договор № 210 от 30 января 2015 г.";
inline constexpr std::string_view kMainEdit11 = "635246, 2008 г.в.";
inline constexpr std::string_view kMainEdit12 = "_____________";
inline constexpr std::string_view kMainEdit13 = "А.Н. Бурмалев";
inline constexpr std::string_view kMainButton11 = "Записать данные авторизации в форму отчета";
inline constexpr std::string_view kMainButton1 = "Читать из файла  ObCat.txt";
inline constexpr std::string_view kMainButton2 = "Читать из файла PluzLeicaDat.txt";
inline constexpr std::string_view kMainButton13 = "Читать из файла OluzLeicaDat.txt";
inline constexpr std::string_view kMainButton7 = "Упорядочить файл ObCat.txt";
inline constexpr std::string_view kMainButton4 = "Добавить точку в файл ObCat.txt";
inline constexpr std::string_view kMainButton5 = "Удалить из ObCat.txt точку с именем:";
inline constexpr std::string_view kMainButton8 = "Упорядочить файл PluzLeicaDat.txt";
inline constexpr std::string_view kMainButton3 = "ВЫЧИСЛИТЬ в файл PluzLeica.txt";
inline constexpr std::string_view kMainButton14 = "Упорядочить файл OluzLeicaDat.txt";
inline constexpr std::string_view kMainButton15 = "Добавить задачу в  файл OluzLeicaDat.txt";
inline constexpr std::string_view kMainButton18 = "Удалить из OluzLeicaDat.txt точку:";
inline constexpr std::string_view kMainButton16 = "ВЫЧИСЛИТЬ в файл OluzLeica.txt";
inline constexpr std::string_view kMainButton20 = "ОЛУЗ в ObCat.txt";
inline constexpr std::string_view kMainButton9 = "Авторизация проекта: jkt";
inline constexpr std::string_view kMainButton6 = "PluzLeicaOtch.txt";
inline constexpr std::string_view kMainButton17 = "OluzLeicaOtch.txt";
inline constexpr std::string_view kMainButton12 = "PluzLeicaOtch.doc";
inline constexpr std::string_view kMainButton19 = "OluzLeicaOtch.doc";
inline constexpr std::string_view kMainButton21 = "Сохранить Отчетные файлы в Каталог:";
inline constexpr std::string_view kMainBitBtn1 = "Выход";
inline constexpr std::string_view kMainButton10 = "ХЕЛП";
inline constexpr std::string_view kMainButton22 = "jkt ONLY";
inline constexpr std::string_view kMainLabel30 = "Выбор исходных файлов:";
inline constexpr std::string_view kMainLabel27 = "ObCat.txt";
inline constexpr std::string_view kMainLabel28 = "PluzLeicaDat.txt";
inline constexpr std::string_view kMainLabel29 = "OluzLeicaDat.txt";
inline constexpr std::string_view kMainLabel1 = "Каталог координат исходных пунктов";
inline constexpr std::string_view kMainLabel2 = "Полевые измерения из Leica 405 Power";
inline constexpr std::string_view kMainLabel3 = "Вычисление координат и высот определяемых точек";
inline constexpr std::string_view kMainLabel20 = "Создание файла Oluz_Leica405.dat";
inline constexpr std::string_view kMainLabel22 = "\"Марка\" (Ориентир) -   ИмяПункта";
inline constexpr std::string_view kMainLabel23 = "\"Отражатель\" - ИмяПункта, рез. набл.:";
inline constexpr std::string_view kMainLabel25 = "Имя новой (определяемой)точки |  h инстр., м  |   МО (ГГММСС)";
inline constexpr std::string_view kMainLabel26 = "Сформировать отчет для печати в файл:";
inline constexpr std::string_view kMainButton23 = "Данные авторизации";

// the guide window
inline constexpr std::string_view kGuideButton1 = "Руководство пользователя";
inline constexpr std::string_view kGuideButton2 = "Файл Test ObCat.txt";
inline constexpr std::string_view kGuideButton3 = "Файл Test PluzLeicaDat.txt";
inline constexpr std::string_view kGuideButton4 = "Файл Test OluzLeicaDat.txt";
inline constexpr std::string_view kGuideButton5 = "Test OtchetLeica.txt";

// the window "Контроль"
inline constexpr std::string_view kControlLabel1 = "Углы: СКО измерения, \"";
inline constexpr std::string_view kControlLabel2 = "Расстояния: постоянная часть, мм";
inline constexpr std::string_view kControlLabel3 = "Расстояния: ppm (мм на км)";
inline constexpr std::string_view kControlLabel4 = "Центрирование, мм";
inline constexpr std::string_view kControlLabel5 = "Высоты инструмента и вехи, мм";
inline constexpr std::string_view kControlLabel6 = "Предел СКО в плане, мм";
inline constexpr std::string_view kControlLabel7 = "Предел СКО по высоте, мм";
inline constexpr std::string_view kControlLabel8 = "Допуск контроля в плане, мм";
inline constexpr std::string_view kControlLabel9 = "Допуск контроля по высоте, мм";

}  // namespace tessarel::msg::caption
