#pragma once
// Every text the program shows or writes, in one place. UTF-8. The texts are
// the program's own and are used byte for byte: mind doubled and trailing
// blanks where they stand.

#include <string>
#include <string_view>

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
  return "Строка " + std::to_string(line) + " файла \"" + std::string(file) + "\": ожидается " +
         std::string(expected) + ", а в строке \"" + std::string(text) + "\". Файл не изменен.";
}
// The user's file ends where a line is still expected.
inline std::string fileEndsEarly(std::string_view file, std::size_t lastLine, std::string_view expected) {
  return "Файл \"" + std::string(file) + "\" кончился на строке " + std::to_string(lastLine) +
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
  return "Файл \"" + std::string(file) +
         "\" не упорядочен: задачи должны идти по три строки через одну "
         "пустую строку, а строка " +
         std::to_string(line) + " - \"" + std::string(text) +
         "\". Выполните \"Упорядочить файл OluzLeicaDat.txt\" и повторите удаление. Файл не изменен.";
}
// Several catalog rows carried the name to delete; all of them are removed.
inline std::string pointsDeleted(std::string_view name, std::size_t count) {
  return "Удалено точек с именем " + std::string(name) + ": " + std::to_string(count);
}
// The add-task command found the task file next to the catalog and adds to it.
inline std::string existingTaskFilePicked(std::string_view path) {
  return "Выбран существующий файл " + std::string(path) + ", задача будет добавлена в него";
}
// Entry fields of the add-task command that would give a row the normaliser refuses.
inline std::string nameWithBlank(std::string_view name) {
  return "Имя пункта не должно содержать пробелов: \"" + std::string(name) + "\"";
}
inline std::string badReflectorText(std::string_view text) {
  return "В поле \"Отражатель\" ожидаются имя пункта и восемь чисел через пробел (десятичный разделитель - "
         "точка): \"" +
         std::string(text) + "\"";
}
inline std::string badZeroPlace(std::string_view text) {
  return "В поле МО ожидаются шесть цифр (ГГ-ММ-СС): \"" + std::string(text) + "\"";
}

// --- Tacheometric survey ----------------------------------------------------
inline std::string surveyPointMissing(std::string_view nameField) {
  return "Пункт (точка) с именем :\"" + std::string(nameField) +
         "\" в каталоге не найден (ранее не определена) !!!";
}
inline constexpr std::string_view kListingStations = "Станций:";
inline constexpr std::string_view kListingPoints = "Точек:";

// --- Resection ----------------------------------------------------------------
inline std::string resectionPointMissing(std::string_view nameField) {
  return "Пункт с именем :\"" + std::string(nameField) + "\" в каталоге не найден !!!";
}
inline constexpr std::string_view kListingResected = "Определено Точек:";
// A task whose measurements make no triangle (the reflector too far off the
// line through the mark, or mark and reflector at one place).
inline std::string resectionNoSolution(std::string_view stationNameField) {
  return "Точка с именем :\"" + std::string(stationNameField) +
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
inline constexpr std::string_view kSurveyOpenInWord =
    "      В рабочей папке откройте в Word файл PluzLeicaOtch.doc";
inline constexpr std::string_view kResectionOpenInWord =
    "      В рабочей папке откройте в Word файл Oluz_Leica405.doc";
inline constexpr std::string_view kInstructionRule =
    "           ---------------------------------------                 ";
inline constexpr std::string_view kInstructionEncoding =
    "      Кодировку текста оставьте по умолчанию, Юникод (UTF-8)";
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

// --- Errors of the file layer and of number reading ------------------------------------
// `reason` is a short Russian explanation of the system error, possibly empty.
inline std::string withReason(std::string text, std::string_view reason) {
  if (!reason.empty()) text += ": " + std::string(reason);
  return text;
}
inline std::string cannotOpen(std::string_view file, std::string_view reason) {
  return withReason("Не удалось открыть файл \"" + std::string(file) + "\"", reason);
}
inline std::string cannotCreate(std::string_view file, std::string_view reason) {
  return withReason("Не удалось создать файл \"" + std::string(file) + "\"", reason);
}
inline std::string cannotWrite(std::string_view file, std::string_view reason) {
  return withReason("Не удалось записать файл \"" + std::string(file) + "\"", reason);
}
inline std::string cannotDelete(std::string_view file, std::string_view reason) {
  return withReason("Не удалось удалить файл \"" + std::string(file) + "\"", reason);
}
inline std::string notANumber(std::string_view token, std::string_view file, std::size_t line) {
  return "Ошибка чтения числа: \"" + std::string(token) + "\" не является числом (файл \"" + std::string(file) +
         "\", строка " + std::to_string(line) + ")";
}
inline std::string numberMissing(std::string_view file, std::size_t line) {
  return "Ошибка чтения числа: файл \"" + std::string(file) + "\" кончился на строке " + std::to_string(line) +
         ", а ожидалось число";
}
// A text typed into an entry field that is not a number.
inline std::string notAValue(std::string_view text) {
  return "\"" + std::string(text) + "\" не является допустимым числом";
}
// A picked file that is one of the program's working files.
inline std::string userFileIsWorkingFile(std::string_view file) {
  return "Файл \"" + std::string(file) +
         "\" совпадает с рабочим файлом программы, который она перезаписывает и удаляет при выходе. "
         "Переименуйте его или перенесите в другую папку.";
}
inline std::string internalError(std::string_view what) {
  return "Внутренняя ошибка программы: " + std::string(what);
}

// --- Results read back for the export and the plan ----------------------------------
// A coordinate list whose records do not match the rows or tasks of its input
// file (the input file was read again after the computation).
inline std::string resultsDisagree(std::string_view list, std::size_t line) {
  return "Файл \"" + std::string(list) + "\" (строка " + std::to_string(line) +
         ") не соответствует исходным данным: выполните вычисление заново";
}

// --- Export of the results to CAD and GIS formats ------------------------------------
inline constexpr std::string_view kExportCaption = "Экспорт результатов";
inline constexpr std::string_view kExportCommand = "Экспорт результатов…";
inline constexpr std::string_view kExportNoLayer = "Не выбран ни один слой для экспорта";
inline constexpr std::string_view kExportNoTarget = "Необходимо указать файл для экспорта";
inline constexpr std::string_view kExportNothing =
    "Нет результатов для экспорта: прочитайте каталог или выполните вычисление";
inline constexpr std::string_view kExportCsvPointsOnly =
    "В файл CSV записываются только точки: выберите слой control, stations или survey";
inline constexpr std::string_view kExportCrsUnknownReason = "определение не распознано";
inline constexpr std::string_view kExportGdalUnknownReason = "причина не сообщена";
inline constexpr std::string_view kExportNoCrs = "Система координат: не задана (местная система)";
inline std::string exportUnknownFormat(std::string_view name) {
  return "Неизвестный формат экспорта \"" + std::string(name) + "\": dxf, gpkg, shp, mif, csv, geojson или kml";
}
inline std::string exportNeedsCrs(std::string_view format) {
  return "Формат " + std::string(format) +
         " задаётся в широте и долготе: укажите систему координат (EPSG:NNNN или строку PROJ). Файлы не записаны.";
}
inline std::string exportCrsRefused(std::string_view crs, std::string_view reason) {
  return "Система координат \"" + std::string(crs) + "\" не принята: " + std::string(reason) +
         ". Файлы не записаны.";
}
inline std::string exportCrsNotPlane(std::string_view crs) {
  return "Система координат \"" + std::string(crs) +
         "\" не является плоской прямоугольной: координаты X, Y даны в метрах. Файлы не записаны.";
}
inline std::string exportFolderMissing(std::string_view file, std::string_view folder) {
  return "Не удалось записать файл \"" + std::string(file) + "\": папка \"" + std::string(folder) +
         "\" не существует";
}
inline std::string exportTargetIsFolder(std::string_view file) {
  return "Не удалось записать файл \"" + std::string(file) + "\": это папка, а не файл";
}
inline std::string exportGdalFailed(std::string_view file, std::string_view reason) {
  return "Не удалось записать файл \"" + std::string(file) + "\" (GDAL): " + std::string(reason) +
         ". Файлы не записаны.";
}
inline std::string exportOverwrite(std::string_view file) {
  return "Файл \"" + std::string(file) + "\" существует. Перезаписать?";
}
inline std::string exportFormatLine(std::string_view format) { return "Формат: " + std::string(format); }
inline std::string exportCrsLine(std::string_view crs) { return "Система координат: " + std::string(crs); }
inline std::string exportPointLayerLine(std::string_view layer, std::size_t count) {
  return "Слой " + std::string(layer) + ": точек " + std::to_string(count);
}
inline std::string exportLineLayerLine(std::string_view layer, std::size_t count) {
  return "Слой " + std::string(layer) + ": линий " + std::to_string(count);
}
inline std::string exportFileLine(std::string_view file) { return "Записан файл " + std::string(file); }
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
inline constexpr std::string_view kExportDialogWrite = "Экспорт";
inline constexpr std::string_view kExportDialogCancel = "Отмена";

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
inline constexpr const char* kNoPlanSheet = "Печать плана недоступна: программа собрана без графической части";
inline std::string badScale(std::string_view text) {
  return "Масштаб \"" + std::string(text) + "\" не распознан: ожидается 1:500, 1:1000, 1:2000, 1:5000 или fit";
}
inline std::string badPaper(std::string_view text) {
  return "Формат \"" + std::string(text) + "\" не распознан: ожидается A4, A3, A4-landscape или A3-landscape";
}
inline std::string badPlanFile(std::string_view path) {
  return "Файл плана \"" + std::string(path) + "\" должен оканчиваться на .pdf, .png или .svg";
}
inline std::string badViewFile(std::string_view path) {
  return "Файл вида \"" + std::string(path) + "\" должен оканчиваться на .png или .svg";
}
inline std::string planWritten(std::string_view path) { return "План записан в файл \"" + std::string(path) + "\""; }
}  // namespace tessarel::msg::plan
