<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>يرجى إدخال علامة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ساعة</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source> second</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>تحرير العلامة</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>عدد الأعضاء المختلة التوازن في الجهة اليسرى</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>عدد الأعضاء المختلة التوازن في الجهة اليمنى</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>هيمنة الطاقة في الجهة اليسرى</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>هيمنة الطاقة في الجهة اليمنى</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>المرونة</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>توازن الجهاز الودي/اللاودي</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>متزايد</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>مرتفع جدًا</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>مفرط</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>منخفض نسبيًا</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>مرتفع نسبيًا</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>منخفض نسبيًا</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>منخفض نسبيًا</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>منخفض نسبيًا</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>مرتفع نسبيًا</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>مرتفع</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>سنة</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>تفاصيل عرض الطاقة</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>مرّر المؤشر فوق كل صورة من صور عرض الطاقة لاختيار العضو أو الجهاز المراد عرضه.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (القطاع: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>عرض الحالة المتوازنة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>مرّر المؤشر فوق كل شاكرا لعرض وصفها</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>قبل - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>بعد - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>حفظ حقل الطاقة</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(حقل الطاقة)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(الشاكرات)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>مقارنة الحقول</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>كل الأجهزة</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>العرض من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>الدورة الفكرية</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>محرر البرامج النصية</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>اكتب للبحث عن معلمة...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>تشغيل الكل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>تصدير صور الأصابع</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>أُوقف البرنامج النصي: استغرق تشغيله أكثر من %n ثانية.</numerusform>
            <numerusform>أُوقف البرنامج النصي: استغرق تشغيله أكثر من ثانية واحدة.</numerusform>
            <numerusform>أُوقف البرنامج النصي: استغرق تشغيله أكثر من ثانيتين.</numerusform>
            <numerusform>أُوقف البرنامج النصي: استغرق تشغيله أكثر من %n ثوانٍ.</numerusform>
            <numerusform>أُوقف البرنامج النصي: استغرق تشغيله أكثر من %n ثانية.</numerusform>
            <numerusform>أُوقف البرنامج النصي: استغرق تشغيله أكثر من %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>استثناء غير معالَج في السطر %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;نتائج %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل المستند.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>فتح برنامج نصي</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>برامج نصية (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>حفظ البرنامج النصي</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>تعذّر حفظ هذه الصور:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>صورة %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>تعذّر فتح «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>تعذّرت الكتابة في الملف «%1»</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>فشلت المعايرة. تحقق من توصيل كابل المعايرة ثم أعد المحاولة. إذا استمرت المشكلة، فاتصل بالممثل المحلي.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>خطأ في حساب البيانات. يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>موضع أسطوانة التيتانيوم غير صحيح.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>تتعذّر معايرة الجهاز.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>إعدادات الالتقاط</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>موضع القطع الناقص</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>إظهار القطاعات</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>إعادة تعيين موضع القطع الناقص</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضوضاء الداخلية</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>الضوضاء الداخلية، %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>نصف قطر منطقة التحليل</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>الحصول على صورة</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>معلمات الجهاز</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>يتعذّر حفظ الصورة في %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معلمات الطيف</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>قائمة البطاقات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>إضافة بطاقة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>عامل التصفية</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>تصفية حسب العلامة</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>لصق التجربة</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>هل تريد حذف المستخدم &lt;b&gt;%1&lt;/b&gt;؟</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>الاستنتاجات</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>M</source>
        <translation>ذ</translation>
    </message>
    <message>
        <source>F</source>
        <translation>أ</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>رقم الشاكرا</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>اسم الشاكرا</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>اسم المركز</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>الإسقاط على المستوى الجسدي</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>الشعور الخاضع للتحكم</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>الجوانب النفسية</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>الجوانب الجسدية</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>المظاهر الوظيفية</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>أثر العمل مع الشاكرا</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>اللون البديل</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>مولادهارا</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>نهاية العمود الفقري بين الشرج والأعضاء التناسلية، منطقة العجان</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>القوة الحيوية، القدرة، التحمل</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>طاقة الأرض</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>حاسة الشم</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>الأمان، الحذر، الصبر، اليقظة، الأنانية، الدفاع عن النفس، الكفاح</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>الغدة الكظرية، الهيكل العظمي، العمود الفقري، الحبل الشوكي، الكلى، المستقيم</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>الجهاز التناسلي، منطقة الحوض، الأعضاء الجنسية، القدرة الجنسية ووظائف السوائل</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>وظائف الحركة، التحمل، السعة الحيوية، القوة الداخلية، حب الحياة عبر اللياقة البدنية</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>تقوية المناعة، البهجة، التحمل، الحزم، التفاؤل، استعادة الشغف بالحياة</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>سفاديشثانا</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 سم تحت السرة، عند مستوى عظم العانة</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>الجاذبية، الإبداع المادي</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>الماء</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>طاقة الحياة</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>حاسة الذوق</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>الشغف، تقدير الذات، الخوف، السلطة، العدوانية، الازدراء، الأنانية، الاقتصاد</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>الجهاز الهضمي، الأمعاء، الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>الغدة الكظرية، العظام، الأسنان، الأظافر. وتتحكم أيضًا في الدم والكلى والمثانة</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>القدرة الجنسية، حاسة الذوق، الاستمتاع بالطعام وبالمتعة الجسدية</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>النمو الروحي، النجاح في العمل المادي والإبداعي</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>مانيبورا</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 سم فوق السرة، الضفيرة الشمسية</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>الإرادة، المثابرة، القدرة، العزم</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>النار</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>الأخلاق</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>حاسة البصر</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>التعبير عن الذات، تأكيد الذات، الشجاعة، الانفعالية، الحماس، المكر، الخوف</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>المعدة، البنكرياس، الغدد الإخراجية، الكبد، الضفيرة الشمسية</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>البنكرياس، الكبد، الجهاز الهضمي، الطحال، المرارة وأسفل الظهر</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>تناسق الحركات، إدراك الجسد</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>الحيوية، طول العمر، الصحة، القدرة التنظيمية، وضوح الكلام</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>أناهاتا</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>مركز الصدر</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>الحب، اللطف، الرحمة، الانسجام</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>الهواء</translation>
    </message>
    <message>
        <source>love</source>
        <translation>الحب</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>أعضاء اللمس</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>الواجب، المسؤولية، التعاطف، حب القريب، التردد</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>الجهاز القلبي الوعائي، الدورة الدموية، الرئتان، الغدة الدرقية، الغدد الثديية</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>الحب، الحنان، الحساسية اللمسية</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>التحكم في المشاعر، الثقة، انسجام اليانغ والين</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>فيشودا</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>قاعدة العنق، الغدة الزعترية</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>الإبداع، الانسجام، رباطة الجأش، تحقيق الذات</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>الأثير</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>الإبداع</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>حاسة السمع</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>العاطفة، الإلهام، الخلق، الاجتماعية، النشاط العاطفي الروحي</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>الحبل الشوكي، الحلق، العنق، المريء، القلب، الرئتان</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>الغدة الدرقية، العنق، الحلق، الصوت، المسالك الهوائية، أعلى الرئتين، المزاج والطاقة</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>التنفس، الصوت، البلع، التعبير الإبداعي</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>الهدوء، وضوح الصوت، المواهب الشعرية والتنبؤية</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>آجنا</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>مركز الدماغ، الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>الحكمة، الإرادة</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>النور</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>العقل، الحدس</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>الحدس</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>العقل، الإرادة، الفكر، المنطق، التعاطف، الإلهام، التوجيه، التحليل، الخيال</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>الدماغ، الغدة النخامية، منطقة تحت المهاد، الرأس، الجهاز العصبي</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>الغدة النخامية والغدة الصنوبرية، جهاز الغدد الصماء، نصف الدماغ الأيسر، الأنف، العينان، الجيوب الأنفية، الجهاز العصبي</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>الرؤى، الخيال، الاستبصار</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>إدراك جوهر الأشياء، الماضي والحاضر والمستقبل</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>ساهاسرارا</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>قمة الرأس</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>الإدراك الكوني، الوعي الفائق، الوحدة</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>الإرادة، الوعي، الإبداع</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>العقل الجمعي</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>الروحانية، الحكمة، الاستنارة، تحقيق الذات، الإيثار، النزاهة</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>الدماغ، الغدة الصنوبرية، الجلد، التكاثر، التوازن الهرموني</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>منطقة تحت المهاد، المخ، نصف الدماغ الأيمن، الغدة النخامية، الجهاز العصبي المركزي، الأداء اللاواعي</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>التفكير المجرد، الوعي الفائق</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>الوعي الفائق، الوعي الكوني، الهدوء</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;مراكز الجهاز العصبي الذاتي&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>الأعضاء والأجهزة الخاضعة للتحكم:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>الجوانب الجسدية:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>الجوانب النفسية:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;المنهج النفسي الجسدي&lt;/h3&gt;&lt;p&gt;تربط الشاكرات الحالة الطاقية للأعضاء بالحالات النفسية. تتبع قطاعات الشاكرات الطب الأيورفيدي وتختلف عن قطاعات الأصابع في عرض الأصابع. حجم المركز هو طاقة قطاعاته، وميله إلى اليسار أو اليمين هو الفرق بين طاقة اليدين.&lt;/p&gt;&lt;p&gt;الممر الرمادي/الأخضر طبيعي، والممرات الصفراء تدل على انحراف متوسط والحمراء على انحراف كبير. يمثل الجانب الأيسر من المخطط الحياة الاجتماعية والانبساط، والجانب الأيمن الحياة الخاصة والانطواء.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>الموضوع: البقاء والأمان والحيوية الجسدية. الانطواء الشديد: الانسحاب إلى المخاوف على الأمان، وانعدام الثقة، وضعف الدافع إلى الفعل. الانبساط الشديد: نشاط لا يهدأ، وجشع، وعدوانية في الدفاع عمّا يملكه المرء.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>الموضوع: الرغبة واللذة والإبداع المادي. الانطواء الشديد: رغبات مكبوتة، وخجل، وشعور بالذنب تجاه اللذة. الانبساط الشديد: الاعتماد على اللذة وعلى استحسان الآخرين، والإفراط في الطعام وفي العلاقات.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>الموضوع: الإرادة وتقدير الذات والقوة الشخصية. الانطواء الشديد: تدني تقدير الذات، والتردد، وتجنب النزاعات. الانبساط الشديد: الحاجة إلى الهيمنة والسيطرة، والطموح بأي ثمن، والغضب.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>الموضوع: الحب والتعاطف والعلاقات. الانطواء الشديد: التباعد العاطفي، والشعور بالوحدة، والخوف من التعرض للأذى. الانبساط الشديد: التضحية بالذات، والغيرة، وذوبان المرء في احتياجات الآخرين.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>الموضوع: التواصل والتعبير عن الذات والإبداع. الانطواء الشديد: صعوبة التعبير عن النفس وكتمان الأفكار. الانبساط الشديد: كثرة الكلام، وعدم الإصغاء، والحاجة إلى أن يُسمَع المرء.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>الموضوع: العقل والحدس والبصيرة. الانطواء الشديد: العيش داخل الأفكار، والاجترار الذهني، والانفصال عن الواقع. الانبساط الشديد: فرض الآراء على الآخرين، والارتياب في دوافعهم، والغرور الفكري.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>الموضوع: الروحانية والمعنى والوحدة مع الكون. الانطواء الشديد: العزلة عن العالم والإحساس بانعدام المعنى. الانبساط الشديد: الشعور برسالة لإنقاذ الآخرين، والكبرياء الروحي، وفقدان الصلة بالحياة اليومية.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>المركز العصبي 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>المركز العصبي 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>المركز العصبي 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>المركز العصبي 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>المركز العصبي 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>المركز العصبي 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>المركز العصبي 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>عدم التناظر</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>متوسط الطاقة</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>معلومات المركز العصبي</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>معلومات الشاكرا</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>منبسط</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>الحياة الاجتماعية</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>نحو الآخرين</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>منطوٍ</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>المشاعر الداخلية</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>نحو الذات</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المنزل</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>ديناميكية الشاكرات</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>عدم تناظر الشاكرات %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>تمنحك مقارنة ثلاثة فحوص متتالية معلومات إضافية مع تحليل للحالة النفسية العاطفية.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>هل تريد الإزالة من المقارنة؟</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>مقارنة المعلمات</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>الرسوم البيانية</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>الديناميكية العصبية</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>تقرير</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>المنحنيات</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>الأوسط</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملوّن</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>طاقة الجهة اليسرى</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>طاقة الجهة الأمامية</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>طاقة الجهة اليمنى</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>محاذاة الشاكرات</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>محاذاة المراكز العصبية</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>جارٍ التحميل... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>مقارنة %1 - المنحنيات</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>مقارنة %1 - المخططات</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>مقارنة %1 - السحابة</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>مقارنة %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>مقارنة %1 - الإحصاءات</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>مقارنة حقل الطاقة</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>مقارنة المخطط</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>التوازن %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>مقارنة الحقول</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>تعذّرت كتابة الجدول.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص الديناميكية العصبية</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>احتياطي الطاقة* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>تعذّر حفظ الصورة:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>مرتفع جدًا</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>تعذّرت كتابة الصورة في %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>تعذّرت كتابة ملف PDF في %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>الطاقة (يسار)</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>الطاقة (يمين)</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>معامل الشكل (يسار)</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>معامل الشكل (يمين)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>ين يانغ</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>ين</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>يانغ</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>سنة</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>تصفية حسب التاريخ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ملفات ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>تهيئة الجهاز</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>خط التساوي</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>فحص الجودة</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>صورة غير مصفّاة</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>إظهار مركز الصورة</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>مركز الصورة (X، Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع العلوي، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع السفلي، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع الأيسر، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع الأيمن، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>الفرق بين الأعلى والأسفل، %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>الفرق بين اليسار واليمين، %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>إظهار الطيف المصفّى</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>القطع الناقص الداخلي</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>التحكم في الشحنة</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>جارٍ الاتصال... يرجى الانتظار.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>مرشح الضوضاء</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>الحصول على صورة</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>قراءة المعلمات</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>فحص سلسلة</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>عدد الصور</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>معلمات الجهاز</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>تتعذّر كتابة الملف: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>يتعذّر حفظ الصورة في %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>قيد التنفيذ...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>يرجى إخراج الأسطوانة المعدنية وتهوية المنطقة المحيطة بالقطب الزجاجي ثم إعادة الأسطوانة إلى مكانها.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانية واحدة</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانيتين</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثوانٍ</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>نصف القطر الداخلي غير صحيح: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>توازن الطاقة غير صحيح بين الجزأين العلوي والسفلي من الصورة %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>توازن الطاقة غير صحيح بين الجزأين الأيسر والأيمن من الصورة %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>المعلمات غير موجودة</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>تم تعيين قيمة جديدة: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>لم تُكتب القيمة الجديدة %1 في الجهاز</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>لم يؤكد الجهاز القيمة الجديدة للتحكم في الشحنة. فحص الجودة لم يكتمل؛ يرجى تشغيله مرة أخرى.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>نجح فحص الجودة.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>يرجى إيقاف فحص الجودة.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معلمات الطيف</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>جارٍ تحميل معلومات الجهاز...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>خطأ في تحميل البيانات</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>تاريخ بدء التشغيل</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>تاريخ آخر التقاط</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>تاريخ آخر معايرة</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>إجمالي عدد الفحوص</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>إجمالي عدد عمليات الالتقاط</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>قيمة مُرجعة غير صالحة</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>يوجد إعداد مسبق بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>هل تريد حذف الإعداد المسبق؟</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>معرّف من قِبل المستخدم</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليمنى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>الفك، الأسنان الجانب الأيمن</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>الغدة الدرقية، الحلق، الحنجرة، القصبة الهوائية</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>الفك، الأسنان الجانب الأيسر</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليسرى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري – المنطقة العنقية</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري – المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري – المنطقة القطنية</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>العجز، البروستاتا</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>العصعص، منطقة الحوض الصغير، البروستاتا</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>القولون الصاعد</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>القولون المستعرض</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>منطقة الصدر، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>الغدة الكظرية</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>الوطاء (تحت المهاد)</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>الاثنا عشر</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>القولون النازل</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>القولون السيني</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>المستقيم، البروستاتا</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>الجزء الأيسر من القلب</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>الجزء الأيمن من القلب</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>إظهار العلامات</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>إظهار العنوان</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>العناصر المرتبطة</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>يتحكم في</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>مرتبط بالأعضاء التالية</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>قد تشمل علامات اختلال التوازن</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>لاستعادة التوازن يوصي الأيورفيدا بـ</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>الهواء والأثير (الفضاء)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>الحركة، بما في ذلك التنفس والدورة الدموية والنبضات العصبية</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>القولون، الدماغ، الفخذان، العظام، الكلى، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>القلق، الأرق، جفاف الجلد، ومشكلات الهضم</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>الأطعمة الدافئة والمغذية، والروتين، والممارسات التي تعزز الثبات والاسترخاء</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>النار والماء</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>الهضم، والأيض، وإنتاج الطاقة</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>الأمعاء الدقيقة، الكبد، الطحال، المرارة، الكلى، القلب، البنكرياس</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>سرعة الانفعال، الالتهاب، الحموضة، ومشكلات الجلد</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>الأطعمة المبرّدة والمهدّئة، واليقظة الذهنية، والأنشطة التي تعزز الهدوء ورباطة الجأش</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>كافا</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>الأرض والماء</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>البنية والترطيب في الجسم</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>المعدة، الرئتان، التامور، المسخن الثلاثي، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>الخمول، زيادة الوزن، الاحتقان، ومشكلات التنفس</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>الأطعمة الدافئة والخفيفة، والتمارين المنتظمة، والأنشطة التي تعزز التنشيط والدفء</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>العناصر المرتبطة</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>يتحكم في</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>مرتبط بالأعضاء التالية</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>قد تشمل علامات اختلال التوازن</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>لاستعادة التوازن يوصي الأيورفيدا بـ</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>يعترف الأيورفيدا، وهو نظام طبي قديم نشأ في الهند، بثلاث طاقات أساسية أو دوشات تحكم الوظائف الفسيولوجية والنفسية لجسم الإنسان، وهي: فاتا وبيتا وكافا. ووفقًا لفلسفة الأيورفيدا، لكل إنسان مزيج فريد من هذه الدوشات يُعرف ببراكريتي (البنية)، ويؤثر في خصائصه الجسدية والعقلية والعاطفية. ويُعتقد أن اختلال توازن الدوشات هو السبب الجذري لكثير من المشكلات الصحية.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>معلومات الدوشا</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>تغيّر الخادم أو الحساب قبل انتهاء التنزيل.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>أرسل الخادم فحصًا غير الفحص الموجود في القائمة.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>تحرير المستند</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>طباعة المستند</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>تعذّرت طباعة المستند.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>تحرير صورة الإصبع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>حجم الفرشاة</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>تحرير القطع الناقص</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>إعادة تعيين القطع الناقص</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>لون التعبئة</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>تحرير تجربة دون اتصال</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>خطأ في حفظ الملف %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>نموذج تحرير النمط</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>تطبيق النمط</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>مرتفع جدًا</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>الطاقة,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS يسار</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS يمين</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>الإجهاد المرتفع إشارة صحية مهمة، وليس مجرد علامة على أنك بحاجة إلى &amp;laquo;الاسترخاء&amp;raquo;. والنهج الأكثر فاعلية عادةً هو النهج &lt;b&gt;المتعدد الجوانب&lt;/b&gt;: تحديد مصادر الإجهاد الرئيسية، واستعادة النوم والإيقاع اليومي، وإضافة حركة معتدلة منتظمة، واستخدام تقنيات قصيرة تهدّئ الجهاز العصبي، وطلب الدعم المتخصص عندما تستمر الأعراض أو تعيق الحياة اليومية. ومن أساليب المساعدة الذاتية التي توصي بها منظمة الصحة العالمية: التأريض، والابتعاد عن الأفكار غير المفيدة، والتصرف وفق القيم الشخصية، واللطف مع النفس، وإفساح المجال للمشاعر الصعبة.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>التوصيات</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>إجراءات فورية</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>تنفّس ببطء لمدة 3-5 دقائق، واجعل الزفير أطول قليلًا من الشهيق، من دون أن تُجبر نفسك على أنفاس عميقة.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>امشِ قليلًا أو تمدّد أو غيّر المكان عندما يتصاعد التوتر.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>قلّل المطالب المتزامنة: اختر خطوة تالية واحدة يمكنك التحكم فيها بدلًا من محاولة حل كل شيء دفعة واحدة.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>قلّل التعرض المتكرر للأخبار المقلقة ورسائل العمل ووسائل التواصل الاجتماعي، خاصة قبل النوم.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>لا تُبقِ هاتفك بجانب السرير ليلًا.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>أسس يومية</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>النوم الجيد هو الأساس: حافظ على مواعيد ثابتة للنوم والاستيقاظ، نحو 7-9 ساعات لمعظم البالغين.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>انتقل تدريجيًا إلى نشاط بدني معتدل ومنتظم؛ وإذا شعرت بالإنهاك فابدأ بالمشي 10-20 دقيقة وزد المدة تدريجيًا.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>تناول وجبات منتظمة ومتوازنة، ولا تجعل الكحول أو النيكوتين أو المهدئات أو غيرها من المواد وسيلتك الرئيسية للتكيف.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>خصّص وقتًا حقيقيًا للتعافي بأنشطة ممتعة لا علاقة لها بالأداء.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>ابقَ على تواصل مع شخص داعم واحد على الأقل: فالتواصل الاجتماعي يحميك خلال الإجهاد الطويل.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>استراتيجيات نفسية</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>دوّن سجلًا موجزًا للإجهاد لمدة 1-2 أسبوع: المحفزات، والأعراض الجسدية، والأفكار، والنوم، والكافيين والكحول، وما الذي ساعدك.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>افصل المشكلات التي يمكنك التحكم فيها عن تلك التي لا يمكنك التحكم فيها: اتخذ خطوة صغيرة في الأولى، ودرّب نفسك على التقبّل وإعادة توجيه الانتباه في الثانية.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>فكّر في العلاج المعرفي السلوكي أو العلاج القائم على اليقظة الذهنية أو برنامج منظم للمساعدة الذاتية من منظمة الصحة العالمية؛ فالمساعدة الذاتية الموجّهة مفيدة عندما يصعب الوصول إلى العلاج.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>إذا كان العمل سببًا رئيسيًا، فناقش أولويات واقعية وحدودًا وحجم العمل وفترات التعافي بدلًا من الاعتماد على قدرتك الفردية وحدها.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>خلال الأسبوعين القادمين، قدّم الانتظام على الشدة:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>مواعيد ثابتة للنوم والاستيقاظ.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>عشرون دقيقة من الحركة الخفيفة إلى المعتدلة في معظم الأيام.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>خمس دقائق من التنفس البطيء أو التأريض مرتين يوميًا.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>تواصل اجتماعي ذو معنى يوميًا أو عدة مرات في الأسبوع.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>خطوة واحدة واضحة وممكنة تجاه مصدر الضغط الرئيسي.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>مراجعة قصيرة في نهاية كل أسبوع: النوم، والإجهاد المحسوس، والمزاج، والأداء، وأساليب التكيف.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>الإجهاد الشديد ليس مجرد مسألة &amp;laquo;محاولة الاسترخاء&amp;raquo;. فهو يعكس تنشيطًا مستمرًا لاستجابة الإجهاد، وقد يؤثر في النوم والتركيز والمزاج وضغط الدم والهضم والمناعة والحياة اليومية. والنهج الأكثر فاعلية يجمع بين أساليب التهدئة الفورية وتغييرات طويلة المدى، مع دعم متخصص عند الحاجة.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>أولويات فورية</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>تنفّس ببطء لمدة 2-5 دقائق: شهيق هادئ لنحو 4 ثوانٍ وزفير لنحو 6؛ وتوقّف إذا شعرت بدوار أو انزعاج.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>قلّل المنبهات لبعض الوقت: الشاشات والإشعارات والكافيين والمحادثات المجهدة.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>عندما تكون منهكًا أو مفرط التنبه، اختر نزهة هادئة أو إطالة خفيفة بدلًا من التمارين الشاقة.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>استخدم تقنية التأريض: سمِّ خمسة أشياء تراها، وأربعة تشعر بها، وثلاثة تسمعها، واثنين تشمّهما، وواحدًا تتذوقه.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>تجنّب استخدام الكحول أو النيكوتين أو المهدئات وسيلةً رئيسية للتكيف.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>توصيات يومية</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>حافظ على مواعيد ثابتة للنوم والاستيقاظ، مع فترة هادئة للاسترخاء قبل النوم.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>تعرّض لضوء النهار ومارس نشاطًا بدنيًا لطيفًا خلال اليوم.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>تناول وجبات منتظمة فيها بروتين وخضار وحبوب كاملة وسوائل كافية، بدلًا من الاعتماد على السكر أو الإفراط في الكافيين للحصول على الطاقة.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>قسّم المهام الصعبة إلى خطوات أصغر، وخطّط لفترات راحة قصيرة قبل أن يحلّ الإنهاك.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>احمِ حدود العمل والتواصل، خاصة خارج ساعات العمل.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>مارس كل يوم نشاطًا يجدد طاقتك ولا علاقة له بالأداء: الطبيعة أو الموسيقى أو التواصل الاجتماعي أو اليقظة الذهنية أو هواية.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>لمدة أسبوع أو أسبوعين، دوّن محفزات الإجهاد والنوم والكافيين والأعراض والتعافي، من دون أن يصبح التدوين مصدرًا آخر للإجهاد.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>علامات إنذار عاجلة</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>اطلب المساعدة الطبية العاجلة عند ألم الصدر أو ضيق التنفس الشديد أو الإغماء أو ظهور أعراض عصبية جديدة أو أفكار إيذاء النفس. وإذا كنت في خطر مباشر فاتصل بخدمات الطوارئ المحلية أو بخدمة دعم الأزمات.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>خلاصة عملية</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>خطة بداية معقولة:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>تثبيت مواعيد النوم والوجبات.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>إضافة حركة خفيفة يومية وتمارين تنفس قصيرة.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>تقليل الكافيين والمنبهات غير الضرورية.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>تحديد مصادر الضغط الرئيسية وتعديلها.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>اطلب تقييمًا متخصصًا إذا استمرت الأعراض أو كانت شديدة أو ازدادت سوءًا.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>الهدف ليس التخلص من كل إجهاد، بل استعادة القدرة على التعافي بين فترات الإجهاد.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>انخفاض الطاقة وارتفاع الإجهاد يعزز كل منهما الآخر: فالإجهاد يضعف النوم والشهية والتركيز والتعافي، وقلة التعافي تجعل المطالب العادية أكثر إرهاقًا. والتعب المستمر أو غير المفسَّر ليس بالضرورة &amp;laquo;احتراقًا نفسيًا&amp;raquo;: فمن الأسباب الطبية الشائعة فقر الدم وأمراض الغدة الدرقية والسكري وآثار الأدوية واضطرابات المزاج وانقطاع النفس أثناء النوم ونقص العناصر الغذائية وعدوى حديثة.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>النهج الأنسب هو استعادة تدريجية، بإشراف طبي، للنوم والنشاط والتغذية والتعافي النفسي، بدلًا من الضغط على النفس أكثر أو الاعتماد على المنبهات.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>اجعل النوم الهدف الأول للتعافي</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>استيقظ في الموعد نفسه يوميًا، بما في ذلك عطلة نهاية الأسبوع.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>اجعل غرفة النوم هادئة ومظلمة وباردة، وقلّل استخدام الشاشات المنبِّه قبل النوم.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>تجنّب الوجبات الثقيلة المتأخرة والكحول والكافيين قرب موعد النوم.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>اسأل تحديدًا عن انقطاع النفس أثناء النوم إذا كنت تشخر بصوت عالٍ، أو تختنق أو تلهث أثناء النوم، أو تستيقظ مع صداع، أو تشعر بنعاس شديد نهارًا.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>نشاط لطيف ومتدرج</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>ابدأ بحركة يمكنك تحمّلها، مثل المشي 10-20 دقيقة أو تمارين المرونة أو ركوب الدراجة بهدوء، وزدها تدريجيًا إذا لم تسوء أعراضك.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>تجنّب نمط &amp;laquo;كل شيء أو لا شيء&amp;raquo;: إجهاد زائد يتبعه تعافٍ طويل.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>يدعم النشاط المنتظم النوم والمزاج والتركيز وجودة الحياة؛ فاجعل شدته مناسبة لقدرتك الحالية.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>تثبيت التغذية وشرب السوائل</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>تناول وجبات منتظمة فيها بروتين وخضار أو فاكهة وكربوهيدرات غنية بالألياف ودهون صحية.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>لا تجعل الكافيين المتكرر أو الأطعمة الغنية بالسكر استراتيجيتك الرئيسية للطاقة.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>اشرب سوائل كافية، وراجع الأنظمة الغذائية المقيِّدة مع طبيب أو أخصائي تغذية، خاصة بعد فقدان الوزن أو ضعف الشهية.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>خفض عبء الإجهاد، لا الاستجابة له فقط</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>أجرِ تغييرًا محددًا في كل واحد من أكبر مصدرين أو ثلاثة من مصادر الإجهاد لديك: التزامات غير أساسية أقل، أو حدود في التواصل، أو تفويض المهام، أو وقت محمي للتعافي.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>مارس يوميًا تهدئة قصيرة: تنفس بطيء، أو استرخاء عضلي متدرج، أو يقظة ذهنية، أو وقت في الطبيعة، أو نزهة هادئة.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>فكّر في العلاج النفسي أو تدخل آخر مثبت علميًا للصحة النفسية إذا استمر القلق أو انخفاض المزاج أو سرعة الانفعال أو اليأس أو فقدان الاهتمام.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>ابدأ بتدوين نشاطك اليومي</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>سجّل مواعيد النوم وجودته، والطاقة، وشدة الإجهاد، والوجبات، والكافيين والكحول، وأعراض الدورة الشهرية أو الأعراض الهرمونية عند الاقتضاء، والألم وصعوبات التفكير، لتكتشف محفزاتك.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>استشر مختصًا</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>اطلب المساعدة العاجلة</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>اطلب الرعاية الطبية العاجلة إذا صاحب التعبَ ألمٌ في الصدر أو ضيق تنفس شديد أو إغماء أو ضعف عصبي جديد أو تشوش أو حمى مرتفعة مستمرة أو فقدان كبير غير مفسَّر للوزن أو براز أسود أو دموي أو أفكار إيذاء النفس. والتعب المستمر المصحوب بفقدان الوزن أو تغيرات المزاج أو اللهاث أثناء النوم يستدعي أيضًا تقييمًا طبيًا لا مجرد رعاية ذاتية.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>الهدف العملي الأول هو قاعدة مستقرة لا ذروة الطاقة: مواعيد ثابتة للنوم والاستيقاظ، ووجبات مغذية منتظمة، وحركة قصيرة يومية، وفترة منظمة لخفض الإجهاد، وتقييم في الوقت المناسب للأسباب الطبية المحتملة.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>كثيرًا ما ينتج انخفاض الطاقة عن عوامل في نمط الحياة مثل قلة النوم وسوء التغذية والجفاف وقلة الحركة والإجهاد، وقد يرتبط بحالات طبية مثل فقر الدم ونقص الفيتامينات ومشكلات الغدة الدرقية أو الأمراض المزمنة. وغالبًا ما تساعد تغييرات نمط الحياة؛ أما التعب المستمر فيستدعي تقييمًا طبيًا.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>احصل على نوم جيد لا يقل عن 7 ساعات كل ليلة، وعالج اضطرابات النوم.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>اشرب ما يكفي من الماء على مدار اليوم: فحتى الجفاف الخفيف يضعف الطاقة.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>اتبع نظامًا غذائيًا متوازنًا من الأطعمة غير المصنعة والبروتينات قليلة الدهن والحبوب الكاملة والفواكه والخضار.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>حافظ على نشاطك البدني بانتظام من أجل صحة القلب والأوعية ومزاجك.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>تعامل مع الإجهاد بتقنيات الاسترخاء وتعديلات في نمط حياتك.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>استخدم جهاز Restiva كل ليلة قبل النوم.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>تجنّب الوجبات الثقيلة والسكريات المضافة التي تسبب هبوط الطاقة.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>اشرب 1–2 لتر من الماء يوميًا.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>قاطع فترات الجلوس الطويلة بالحركة أو تمارين الإطالة.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>عدم استقرار الجهاز العصبي الذاتي (ANS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>يرتبط اختلال الجهاز العصبي الذاتي أو عدم استقراره غالبًا بحالات كامنة مثل الأمراض العصبية أو الأمراض الجهازية أو الإصابات، مع استجابات غير ملائمة لمعدل القلب وضغط الدم والتنفس وغيرها من العمليات الحيوية.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>قد يسبب هبوط الضغط الانتصابي والدوار والتعب وعدم استقرار القلب والأوعية ومشكلات الهضم، وتزداد المخاطر إذا تُرك دون علاج.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>وكثيرًا ما يظهر في صورة فرط نشاط ودّي مقارنةً بالتوتر اللاودّي.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>توصيات للتعامل مع عدم استقرار الجهاز العصبي الذاتي</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>تجنّب المحفزات الشائعة: الحرارة، والوقوف الطويل، والجفاف، والكحول، والوجبات الكبيرة جدًا، والتغيرات المفاجئة في وضعية الجسم؛ وغالبًا ما تُحتمل الوجبات الصغيرة بشكل أفضل.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>مارس الرياضة بحذر: ابدأ بالدراجة المستلقية أو السباحة أو تمارين أخرى لا تُؤدّى وقوفًا، ثم انتقل تدريجيًا إلى التمارين وقوفًا، ولا تضغط على نفسك أبدًا رغم الأعراض الواضحة.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>السوائل: نحو 2-3 لترات يوميًا، مع تعديل فردي إذا كانت لديك مشكلات في القلب أو الكلى أو ضغط الدم.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>استشر المختصين.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>اطلب رعاية طبية عاجلة عند الإغماء المصحوب بألم في الصدر، أو ضيق التنفس الشديد، أو اضطراب مستمر أو شديد في نظم القلب، أو أعراض عصبية جديدة، أو أعراض تسوء بسرعة.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>تشير هيمنة الجهاز العصبي الودّي (SNS) إلى حالة تكون فيها استجابة &amp;laquo;الكرّ أو الفرّ&amp;raquo; مفرطة النشاط، فيختل توازنها مع الجهاز العصبي اللاودّي (PNS) المهدِّئ. ويؤدي هذا التنشيط المفرط المطوّل إلى اضطرابات جسدية وعاطفية وهرمونية.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>الأعراض: تسارع ضربات القلب وارتفاع ضغط الدم، وشد عضلي خاصة في الرقبة والكتفين والفك، ومشكلات هضمية، وصداع، وتعرّق زائد، وبرودة اليدين والقدمين، ورعشة، وقلق، وتململ، وسرعة انفعال، وصعوبة في التركيز، ومشكلات في النوم، وفرط يقظة.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>الأسباب: إجهاد مزمن، وسوء تغذية، وقلة النوم، وصدمات عاطفية، وإصابات جسدية، والتهاب، ومصادر إجهاد بيئية.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>الآثار طويلة المدى: ارتفاع الكورتيزول، واختلال وظيفة الغدة الدرقية، وضعف المناعة، وتلف الأنسجة، والتهاب مزمن، وألم عصبي.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>النوم: يحتاج النوم المريح إلى انتقال نحو هيمنة الجهاز اللاودّي؛ أما الجهاز الودّي المفرط النشاط فيُبقي معدل القلب وضغط الدم والتعرّق والاستثارة مرتفعة، فيصعب النوم والاستمرار فيه.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>تعامل مع الإجهاد باليقظة الذهنية والتأمل والتنفس العميق والاسترخاء لتهدئة الجهاز الودّي المفرط النشاط.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>اختر نشاطًا بدنيًا لطيفًا مثل المشي أو اليوغا أو التاي تشي أو السباحة لمقاومة الشد العضلي ولصحة القلب والأوعية.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>أعطِ الأولوية لعادات النوم الصحية لدعم التعافي اللاودّي.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>اتبع نظامًا غذائيًا متوازنًا من الأطعمة الكاملة، وقلّل المنبهات مثل الكافيين والكحول.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>وزّع جهدك وتجنّب الإجهاد الزائد للوقاية من الحمل الزائد على الجهاز الودّي.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>أدخل الهوايات والأنشطة الممتعة التي تعزز الاسترخاء والعافية العاطفية.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>تغييرات في نمط الحياة لتعزيز التوتر اللاودّي الليلي</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>حافظ على مواعيد نوم ثابتة وروتين مسائي مهدّئ، وتجنّب الشاشات قبل النوم بساعة على الأقل، ونم في غرفة مظلمة وباردة وهادئة بفراش مريح، وخفّف الإضاءة مساءً لدعم الميلاتونين.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>تقنيات التنفس والاسترخاء</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>مارس التنفس الحجابي (التنفس البطني العميق) لتنشيط الجهاز العصبي اللاودّي (PNS).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>استخدم تأمل اليقظة الذهنية أو تمارين الاسترخاء الموجّه قبل النوم.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>استخدم جهاز &lt;b&gt;Restiva&lt;/b&gt; كل ليلة في السرير قبل النوم.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>جرّب ممارسات التأريض مثل المشي حافيًا على أسطح طبيعية أو استخدام أنظمة التأريض.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>استخدم روائح مهدئة مثل الخزامى أو البابونج (العلاج بالروائح) للمساعدة على الاسترخاء.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>النشاط البدني</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>مارس تمارين لطيفة مثل اليوغا أو التاي تشي أو التأمل خلال النهار أو في أول المساء لتخفيف فرط النشاط الودّي.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>امشِ 20 دقيقة على الأقل كل مساء بعد العشاء.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>هيمنة الجهاز اللاودّي تعني أن حالة &amp;laquo;الراحة والهضم&amp;raquo; هي الغالبة في الجسم. وهي تدعم الهدوء والاسترخاء والتعافي، لكنها قد تشير أيضًا إلى بطء الاستجابات وانخفاض النشاط الذهني.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>وهي تعزز العافية الجسدية والنفسية، وتعاكس استجابات الإجهاد، وتدعم الاستتباب وحفظ الطاقة والشفاء والمناعة؛ أما الهيمنة المفرطة فقد تسبب انخفاض ضغط الدم أو التعب أو بطء الهضم.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>الموازنة بين هيمنة الجهاز اللاودّي واستجابات ودّية ملائمة أمر أساسي لصحة ومرونة مثاليتين.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>لا يحتوي هذا الفحص على نتائج ملخّصة، لذلك لا توجد بيانات للاستنتاجات.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>أنت في المنطقة المثلى. استمر على هذا النحو.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>لا يحتوي هذا الفحص على قيم للتوازن الذاتي، لذلك لا توجد بيانات لهذا القسم.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>توازنك الذاتي في حالة مثالية. استمر على هذا النحو.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>أنت في حالة توازن جيد (استتباب) مع البيئة. وتعوّض قوة جسدك وعقلك مشكلاتك الجسدية. استمر على هذا النحو.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>توازنك (الاستتباب) مع البيئة منخفض. ولا تعوّض قوة جسدك وعقلك مشكلاتك الجسدية تعويضًا كاملًا. تحقّق من مستويات الإجهاد والطاقة لديك.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>توازنك (الاستتباب) مع البيئة منخفض جدًا. ولا تعوّض قوة جسدك وعقلك مشكلاتك الجسدية والنفسية. تحقّق من مستويات الإجهاد والطاقة لديك. أجرِ فحصًا شاملًا لحالتك الجسدية. انتبه إلى الآلام والتعب والأعراض الأخرى.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>احتياطي الميتوكوندريا لديك مثالي. يمكنك استخدام كامل قوة جسدك وعقلك. استمر على هذا النحو.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>احتياطي الميتوكوندريا لديك متوسط. حاول تجنّب الإجهاد الشديد والأحمال البدنية الكبيرة. انتبه إلى نومك وتغذيتك.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>احتياطي الميتوكوندريا لديك منخفض. حاول تجنّب الإجهاد الشديد والأحمال البدنية الكبيرة. انتبه إلى نومك وتغذيتك. تحقّق من مستويات الإجهاد والطاقة لديك.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>احتياطي الميتوكوندريا لديك منخفض جدًا. لتجنّب العواقب السلبية عليك أن تجد السبب. استشر مختصًا. تحقّق من مستويات الإجهاد والطاقة لديك. أجرِ فحصًا شاملًا لحالتك الجسدية. انتبه إلى الآلام والتعب والأعراض الأخرى.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>الأعضاء</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>مسارات الطاقة</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>استنتاجات وتوصيات حول نمط الحياة&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;من فريق نمط الحياة في Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>تحتاج المجالات التالية من حياتك إلى تصحيح:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>نمط حياتك مثالي! كيف حققت ذلك؟ شارك أسرارك مع الآخرين.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>نمط حياتك شبه مثالي. نحن معجبون حقًا!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>نمط حياتك عادي، لكن هناك مجال للتحسن. يمكنك أن تفعل أفضل.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>نمط حياتك عادي، لكن بإمكانك أن تفعل أفضل!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>مستوى الطاقة: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>توازن الجهاز الودي/اللاودي</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>المرونة</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>تقرير</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>المعلومات</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>حفظ كل الصور</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>لاستخدام الموسيقى المخصصة تحتاج إلى Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>عرض الحالة المتوازنة</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملوّن</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>توازن ين – يانغ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجهة اليسرى</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>الجهة اليمنى</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>مسار الطاقة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;منخفض&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;منخفض نسبيًا&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;مثالي&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;متزايد&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;مرتفع&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>عرض مخطط المساحة المثالي</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>عرض مخطط الطاقة المثالي</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>إظهار مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>طاقة الأعضاء</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل فحص الطاقة</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>التوصيات</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>ين يانغ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>مرّر المؤشر لعرض الوصف</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>كيف تُفسَّر النتائج؟</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>توسيع</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعلمات)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>يمكنك هنا رؤية التوزيع الفعلي للقطاعات في كل إصبع: انقر أي إصبع لتظهر نافذة منبثقة.&lt;br&gt;&lt;br&gt;يعرض زر لوحة الألوان في الزاوية العلوية اليسرى من تلك النافذة الصورة الخام بتدرج الرمادي. يحتوي هذا الوضع على 256 درجة، وهو أكثر إفادة للتحليل البصري من الوضع الملوّن الذي يحتوي على 10 درجات فقط.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>يُستخدم هذا التبويب للتقييم البصري للتوهج من أجل اكتشاف الانبعاثات غير الطبيعية.&lt;br&gt;&lt;br&gt;الضوء المحيط بنموذج الجسم هو إسقاط لقطاعات صور الأصابع، وليس هالة. الألوان اصطناعية: التوهج الفعلي بتدرج الرمادي. الصور الخام موجودة في تبويب «الأصابع» (انقر إصبعًا واختر وضع تدرج الرمادي). وهي تفيد في التحليل البنيوي وفي المقارنة مع دليل «Types of Lumeq/Vorx images» الذي يمكنك طلبه من موزّع Lumetra المحلي.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>يتناول برنامج «ين يانغ» 12 مسارًا للطاقة مستندة إلى الطب الصيني التقليدي.&lt;br&gt;&lt;br&gt;وفق الطب الصيني التقليدي، توجد نقاط الوخز لستة مسارات على اليدين ولستة على القدمين، بينما يستند مخطط القطاعات إلى طريقة سو-جوك. يربط هذا التبويب بين الاثنين ويحلل مسارات الطب الصيني التقليدي عبر نقاط سو-جوك. المسارات التي لها قطاع مقابل واحد فقط على اليدين ليس لها توازن.&lt;br&gt;&lt;br&gt;تُعرض معلمتان:&lt;ul&gt;&lt;li&gt;&lt;i&gt;الطاقة&lt;/i&gt; – متوسط طاقة قطاعات المسار؛&lt;/li&gt;&lt;li&gt;&lt;i&gt;التوازن&lt;/i&gt; – الفرق بين القطاعات اليسرى واليمنى، بالنسبة المئوية %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>أظهرت أكثر من 30 عامًا من البحث وتطبيق تقنية Vorx أن الغالبية العظمى من الناس يُظهرون انحرافات متشابهة في الحالة الطاقية للأعضاء والأجهزة، ترتبط مباشرة بنمط حياتهم.&lt;br&gt;&lt;br&gt;أكثر ستة مجالات في الحياة تأثيرًا في الحالة الطاقية: &lt;ul&gt;&lt;li&gt;التغذية؛&lt;/li&gt;&lt;li&gt;نظام النوم؛&lt;/li&gt;&lt;li&gt;النشاط الهرموني (الجنسي)؛&lt;/li&gt;&lt;li&gt;البيئة؛&lt;/li&gt;&lt;li&gt;النشاط البدني (حالة الدان تيان)؛&lt;/li&gt;&lt;li&gt;علم النفس / حالة الوعي.&lt;/li&gt;&lt;/ul&gt;يرتبط كل مجال بأعضاء وأجهزة ومعلمات تكاملية. انقر كرة لعرض وصفها.&lt;br&gt;&lt;br&gt;يعرض الجدول أدناه المعايير لكل مجال من مجالات الحياة:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>الإنياغرام للشخصية في Lumetra&lt;br&gt;&lt;br&gt;الإنياغرام نظام لتصنيف الشخصية يقسّم الشخصية الإنسانية إلى تسعة أنماط متمايزة، لكل منها دوافعه العميقة ومخاوفه ورغباته وأنماط سلوكه.&lt;br&gt;&lt;br&gt;الكلمة مشتقة من اليونانية &lt;i&gt;ennea&lt;/i&gt; (تسعة) و&lt;i&gt;gramma&lt;/i&gt; (شيء مكتوب أو مرسوم). تشكّل الأنماط ثلاثة مراكز للذكاء:&lt;ul&gt;&lt;li&gt;أنماط القلب 2، 3، 4 (عاطفية)؛&lt;/li&gt;&lt;li&gt;أنماط الرأس 5، 6، 7 (فكرية)؛&lt;/li&gt;&lt;li&gt;أنماط الجسد 8، 9، 1 (غريزية).&lt;/li&gt;&lt;/ul&gt;يركّز التحليل على الأنماط السبعة من 1 إلى 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>كثيرًا ما تُوضَّح العلاقة بين صحة الفم وبقية الجسم بمخطط يربط الأسنان بالأعضاء أو بمسارات الطاقة.&lt;br&gt;&lt;br&gt;تربط هذه المخططات، المتجذرة في الطب الشرقي والوخز بالإبر، كل سن بأعضاء عبر مسارات الطاقة والجهاز العصبي. وهي ليست أدوات تشخيص: فقد تظهر عدوى عضو ما أو اختلال توازنه في السن المرتبطة به، والعكس صحيح.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>وفق الطب الصيني التقليدي وبعض فروع الطب التكاملي الحديث، ترتبط الفقرات والأعصاب ونقاط الوخز ومسارات الطاقة ببعضها.&lt;br&gt;&lt;br&gt;تقابل نقاط الوخز قطاعات الأعصاب الشوكية عبر المنعكسات الجسدية الحشوية: يرتبط كل عضو بقطاعات شوكية محددة، وقد تؤثر النقاط القريبة من فقرة ما في الأعضاء التي تُعصَّب منها. لذا ترتبط كل فقرة بنقاط وأعضاء، ويربط هذا التبويب طاقة الأعضاء بالفقرات. معايير الطاقة هي نفسها في جميع التبويبات الأخرى.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>تستند قيمة كل عضو وجهاز إلى معلمة مساحة التوهج: النسبة بين توهج أسطوانة المعايرة وتوهج الإصبع.&lt;br&gt;&lt;br&gt;قد يعني اختلال التوازن بين المخطط الأيسر والأيمن ردّ فعل مؤقتًا على الإجهاد أو تعافيًا أو بداية مرض. ويشير وجود قطاعات مضطربة أكثر في المخطط الأيمن إلى مشكلات على المستوى الواعي، وأكثر في الأيسر إلى مشكلات على المستوى اللاواعي.&lt;br&gt;&lt;br&gt;تساوي المعلمة HS (المساحة التكاملية) متوسط قيمة المخطط:&lt;ul&gt;&lt;li&gt;&lt;i&gt;مساحة تكاملية منخفضة جدًا&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مساحة تكاملية منخفضة&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مساحة تكاملية طبيعية&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مساحة تكاملية مرتفعة&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مساحة تكاملية مرتفعة جدًا&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>تستند قيمة كل عضو وجهاز إلى معلمة الطاقة (المساحة * الشدة * معامل التصحيح).&lt;br&gt;&lt;br&gt;القيم هي قيم تبويبَي «التوازن» و«طاقة الأعضاء». قارن المخطط الأيسر بالأيمن كما في مخطط المساحة: قد يعني اختلال التوازن ردّ فعل مؤقتًا على الإجهاد أو تعافيًا أو بداية مرض أو مشكلات على المستوى الواعي (اليمين) أو اللاواعي (اليسار). ابحث عن الأعضاء الأعلى والأدنى، وقارن الفحوص في وضع المقارنة.&lt;br&gt;&lt;br&gt;يعرض زر «إظهار مخطط المساحة» المخططين فوق بعضهما للعثور على أكبر الفجوات وأصغرها (أو السالبة منها).&lt;br&gt;&lt;br&gt;النسبة المئوية لاحتياطي الطاقة تجريبية وليس لها معايير بعد.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>قائمة الأعضاء والأجهزة التي لها قطاعات على كلتا اليدين.&lt;br&gt;&lt;br&gt;تعني الأعمدة الباهتة اختلالًا في التوازن أقل من 20% (طبيعي)، والأعمدة المميّزة اختلالًا يزيد على 20%. اختلال التوازن المؤقت تكيّف طبيعي: ابحث عن الأعمدة المختلة في عدة فحوص (قد يكون فحص واحد من كل أربعة تكيّفًا مؤقتًا). اختلال التوازن الذي يزيد على 40% مهم حتى في فحص واحد (قيمته في تبويب «طاقة الأعضاء»).&lt;br&gt;&lt;br&gt;&lt;i&gt;تلميح:&lt;/i&gt; ركّز على 3 أعضاء على الأكثر من أكثر الأعضاء اختلالًا.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>القائمة الكاملة للأعضاء والأجهزة ومستويات الطاقة والتوازن المقابلة لها.&lt;br&gt;&lt;br&gt;القيم مساوية لقيم تبويب «التوازن» ومخططات «احتياطي الطاقة»، بالإضافة إلى متوسطات الأجهزة. يعرض المربع الأيسر الطاقة، والمربع الأيمن التوازن؛ وتأتي القيم بعد الاسم بين قوسين بالترتيب نفسه. معظم أعضاء الهضم لها قطاعات على يد واحدة فقط، ولذلك تُعرض طاقتها وحدها.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>يعتمد هذا الرسم البياني على تاريخ الميلاد، إذ تُحسب الإيقاعات الحيوية الثلاثة – الجسدي والعاطفي والفكري – ابتداءً من هذا التاريخ.&lt;br&gt;&lt;br&gt;إذا لم يكن في البطاقة تاريخ ميلاد، فلا يظهر تبويب الإيقاعات الحيوية. لكل دورة طول موجتها الخاص. يمكنك اختيار أشهر التوقع. الأيام التي تكون فيها الدورات الثلاث في أدنى مستوياتها قد تكون صعبة على الشخص.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>حفظ الموسيقى</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(الموسيقى)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>ملفات MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>إنشاء موسيقى استنادًا إلى محاذاة هذا المركز</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>إنشاء موسيقى استنادًا إلى محاذاة هذه الشاكرا</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(المنتجات)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>الأعضاء</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>طي</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(حقل الطاقة)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>تعذّر حفظ الصورة:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>حفظ حقل الطاقة</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(مخطط المساحة)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(مخطط الطاقة)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(التوازن %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(طاقة الأعضاء)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(ين يانغ)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(الإيقاعات الحيوية)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(توازن الأعضاء)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>تعذّر حفظ هذه الصور:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(الاستنتاجات)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;يُحسب &lt;b&gt;مؤشر الإجهاد&lt;/b&gt; باستخدام مجموعة من معلمات Lumetra، ويصف مستوى الإجهاد الفسيولوجي.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;هادئ&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مثالي&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;متزايد&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مرتفع&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مرتفع جدًا&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مفرط&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;الطاقة&lt;/b&gt; – طاقة الجسم كله:&lt;ul&gt;&lt;li&gt;&lt;i&gt;منخفضة&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;متناقصة&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مثالية&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مرتفعة نسبيًا&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مرتفعة&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;توازن الجهاز الودي/اللاودي&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; جول) – فرق الطاقة بين الجهة اليسرى واليمنى:&lt;ul&gt;&lt;li&gt;&lt;i&gt;مثالي&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;متوسط&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;مرتفع&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;المرونة&lt;/b&gt; – القدرة على التعافي بعد الإجهاد:&lt;ul&gt;&lt;li&gt;&lt;i&gt;مثالية&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;منخفضة&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;احتياطي الطاقة&lt;/b&gt; – الطاقة التي يمكن للجسم الاستفادة منها:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;مستوى منخفض&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;مستوى منخفض نسبيًا&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;مستوى متوسط&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;مستوى طبيعي&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;مستوى مرتفع&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>احتياطي الطاقة* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>لاستخدام الموسيقى المخصصة تحتاج إلى Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>منتجات الشريك</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>المُصلح</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>المُعين</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>المُنجز</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>الفرداني</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>الباحث</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>المتحمس</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>صانع السلام</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>المخلص</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>المتحدي</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;النمط 1 – المُصلح&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك المُصلحَ توقٌ عميق إلى أن يكون صالحًا، وأن يعيش بنزاهة، وأن يقوّم ما اعوجّ. وفي أعماقه يكمن الخوف من أن يكون فاسدًا أو معيبًا أو مستحقًّا للّوم، ولذلك يُلزم نفسه بمعايير عالية ويراقب دوافعه عن كثب. وترتبط طاقته بمركز الجذر، أساس الاستقرار والأمان والثبات: فحين يكون هذا المركز راسخًا، تستند مُثُل المُصلح إلى أرض صلبة بدلًا من الجهد المتواصل.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;النمط 2 – المُعين&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك المُعينَ توقُه إلى أن يكون محبوبًا وأن يشعر بأن الآخرين يحتاجون إليه، فيمدّ يده إلى الناس بالدفء والانتباه والرعاية العملية. وخوفه الأعمق أن يكون غير مرغوب فيه أو غير جدير بالحب لذاته، فقد يقيس قيمته بما يعطيه. وترتبط طاقته بمركز القلب، موضع الحب والرحمة والتواصل: فحين ينفتح هذا المركز في الاتجاهين، يجري العطاء والأخذ بالسهولة نفسها.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;النمط 3 – المُنجز&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك المُنجزَ توقُه إلى أن يكون ذا قيمة، مُعجَبًا به وناجحًا، وله موهبة نادرة في وضع الأهداف وبلوغها. وخوفه الأعمق أن يكون بلا قيمة من دون إنجازاته، فقد يخلط بين من هو وما يفعله. وترتبط طاقته بالضفيرة الشمسية، مركز القوة الشخصية والثقة وتقدير الذات: فحين يكون هذا المركز سليمًا، ينبع الاندفاع من قيمة حقيقية لا من الحاجة إلى الاعتراف.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;النمط 4 – الفرداني&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك الفردانيَّ توقُه إلى أن يجد هويته الحقيقية وأن يعيش حياة ملؤها المعنى والجمال. وخوفه الأعمق ألا تكون له أهمية خاصة به، أن يكون عاديًا أو أن ينقصه شيء يبدو أن الآخرين يملكونه. وترتبط طاقته بمركز الحلق، مركز التعبير الصادق عن الذات والتواصل وقول الحقيقة: فحين يتدفق هذا المركز بحرية، تجد المشاعر العميقة طريقها إلى الكلمات والفن والحديث الصادق بدلًا من أن تبقى حبيسة في الداخل.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;النمط 5 – الباحث&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك الباحثَ توقُه إلى أن يفهم العالم وأن يكون قادرًا وكفؤًا فيه. وخوفه الأعمق أن يكون عاجزًا أو مغمورًا أو أن يُقتحَم عالمه، فيحرس وقته وطاقته وخصوصيته بعناية. وترتبط طاقته بمركز الجبين، مركز البصيرة والإدراك والمعرفة الداخلية: فحين يكون هذا المركز صافيًا، تنضج الملاحظة الدقيقة لتصبح حكمة يمكن مشاركتها وتطبيقها بدلًا من إبقائها على مسافة آمنة.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;النمط 6 – المخلص&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك المخلصَ توقُه إلى الأمان والسند والتوجيه، ويلتزم التزامًا كبيرًا تجاه الأشخاص والجماعات التي يثق بها. وخوفه الأعمق أن يُترك بلا سند، وحيدًا في عالم لا يمكن التنبؤ به، فيستبق الأمور بحثًا عمّا قد يسوء. وترتبط طاقته بمركز الجذر في جانبه المتصل بالثقة الأساسية والأمان والطمأنينة: فحين يكون هذا الأساس راسخًا، تسترخي اليقظة لتصبح ثقة هادئة بالنفس وبالحياة.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;النمط 7 – المتحمس&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك المتحمسَ توقُه إلى أن يكون سعيدًا وراضيًا وحرًا، فيستقبل الحياة بالفضول وروح الدعابة وذهن سريع مبتكر. وخوفه الأعمق أن يُحرَم أو أن يُحاصَر أو أن يعلق في الألم، فيُبقي خيارات كثيرة مفتوحة وينتقل إلى غيرها حين تثقل الأمور. وترتبط طاقته بالمركز العجزي، مركز المتعة والتلقائية والإبداع والمرونة العاطفية: فحين يتوازن هذا المركز، يصبح الفرح عميقًا ودائمًا بدلًا من أن يكون قلقًا.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;النمط 8 – المتحدي&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك المتحديَ توقُه إلى أن يحمي نفسه ومن يهتم بهم، وأن يبقى ممسكًا بزمام حياته. وخوفه الأعمق أن يُؤذى أو أن يُتحكَّم فيه أو أن يكون تحت رحمة الآخرين، فيواجه العالم بالصراحة والقوة. وترتبط طاقته بالضفيرة الشمسية في جانبها المتصل بالإرادة والاستقلالية والطاقة الحازمة: فحين يتوازن هذا المركز، تتحول القوة الخام إلى قيادة ثابتة كريمة تفسح المجال للآخرين.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;النمط 9 – صانع السلام&lt;/b&gt;&lt;br&gt;&lt;br&gt;يحرّك صانعَ السلام توقُه إلى الاستقرار الداخلي وراحة البال، وإلى الانسجام مع الناس والعالم من حوله. وخوفه الأعمق هو الفقد والانفصال، فيميل إلى تجنب الخلاف والذوبان في رغبات الآخرين. وترتبط طاقته بمركز التاج، مركز الوحدة والسمو والسلام الروحي: فحين يكون هذا المركز يقظًا، يكون هدوء صانع السلام حيًّا وحاضرًا لا وسيلةً للغفلة عن ذاته.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، يتولى الناقد الداخلي زمام الأمور. فيصبح المُصلح متصلبًا كثير المطالب، مع نفسه أولًا ثم مع كل من حوله، وتبدو له الأخطاء الصغيرة دليلًا على الفشل. ونادرًا ما يُظهر غضبه علنًا؛ بل يكتمه خلف التهذيب وضبط النفس، فيميل إلى الاستقرار في الجسد توترًا في الفك والكتفين وأسفل الظهر. ويتحول العمل إلى قائمة لا تنتهي من التصحيحات، وتبدو الراحة أمرًا غير مستحق، وتُؤجَّل المتعة إلى أن يصبح كل شيء كاملًا، وهو ما لا يحدث أبدًا. وقد يعظ الآخرين أو يصرّ على طريقة صحيحة واحدة، ثم يشعر بالوحدة خلف معاييره. ويساعد التأريض كثيرًا هنا: المشي البطيء، والوقوف حافيًا على الأرض، وروتين يومي ثابت يتضمن استراحات حقيقية. والسماح لشيء ما بأن يكون جيدًا بما يكفي، والتعبير عن الإحباط بهدوء قبل أن يتصلب ويصير استياءً، ومعاملة النفس بالصبر الذي نمنحه لصديق، كل ذلك يتيح للطاقة أن تهدأ وتتدفق من جديد.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، يفقد العطاء حريته. فيبدأ المُعين بالعطاء كي يُحَب، ويتوقع حاجات الجميع إلا حاجاته، ويحصي في صمت ما قدّمه. وحين لا تُقابَل رعايته بالمثل أو لا يلاحظها أحد، يكبر الجرح والاستياء، فيظهران أحيانًا شكوى أو ضغطًا لطيفًا، ويُكتمان أحيانًا حتى يتحولا إلى إنهاك. ويصعب عليه أن يقول «لا»، أو أن يطلب المساعدة، أو أن يتقبل مجاملة، ويرتفع إحساسه بقيمته وينخفض مع تقلّب مزاج الآخرين. وقد يشعر بضيق في الصدر وبأن نَفَسه سطحي، ويتراكم التعب لأن راحته تأتي دائمًا في آخر القائمة. ويبدأ التوازن بتوجيه شيء من الانتباه إلى الداخل: ملاحظة الحاجات الشخصية كل يوم، وتقبّل المساعدة دون المسارعة إلى ردّها، ووضع حدود لطيفة لكنها واضحة. فالرعاية التي تشمل النفس أصدق وأطول عمرًا.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، يتماهى المُنجز مع نتائجه وصورته. فتمتلئ الأيام بالمهام والأهداف والمقارنة، ويتحول السؤال الداخلي من «كيف أشعر؟» إلى «كيف أبدو؟». وقد يواصل العمل متجاهلًا كل علامات التعب، ويفوّت الوجبات والنوم، ويكيّف نفسه مع كل ما يبدو أنه يجلب الاستحسان، حتى يفقد صلته بمشاعره ورغباته الحقيقية. وقد تبدو الاستراحة تهديدًا، فتُعامَل الراحة كأنها وقت ضائع، ويجلب النجاح رضًا أقل مما كان متوقعًا. وقد تُبعد روحُ المنافسة الناسَ عنه. وقد تظهر الضفيرة الشمسية المسدودة على النحو المعاكس: ضعفًا في الثقة، وتسويفًا، وخوفًا من أن يُرى. ويفيد إبطاء الإيقاع عن قصد، وتخصيص بعض الوقت كل أسبوع خاليًا من الأهداف، والتساؤل بانتظام عمّا يريده المرء حقًّا لا عمّا يُبهر الآخرين. فأن يُقدَّر المرء لما هو عليه لا لما ينجزه يعيد إشعال النار الداخلية.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، ينطوي الفرداني على نفسه وينغمس في تقلبات مزاجه. وقد يشعر بأنه غير مفهوم ومختلف عن الجميع، ويحنّ إلى ما يبدو ناقصًا، ويقارن حياته بحياة الآخرين. فتُستعاد المشاعر مرارًا بدلًا من التعبير عنها، وتبدو المهام اليومية باهتة أمام الدراما الداخلية. وقد يشعر بضيق في الحلق فلا تأتي الكلمات، أو تخرج في نوبات مفاجئة ومسرحية. والانسحاب يحميه من الأذى، لكنه يعمّق الوحدة والكآبة أيضًا، وقد يتوقف العمل الإبداعي لأن لا شيء يبدو أصيلًا بما يكفي. ويعود التوازن عبر التعبير البسيط الصادق: قول ما يشعر به المرء بوضوح، والكتابة، والغناء أو الدندنة، وصنع شيء صغير كل يوم دون الحكم عليه. وتساعد العادات اللطيفة والوقت في الطبيعة القلبَ على أن يشعر من جديد بأنه في بيته وسط الحياة العادية.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، يلوذ الباحث بعقله. فيجمع المعلومات ويحلّل ويستعد، لكنه يتردد في الفعل، وكأنه لن يعرف أبدًا ما يكفي ليبدأ. فيقنّن وقته وطاقته ومشاعره، وقد يبدو له التواصل مع الناس عبئًا على مخزون محدود. وقد يصبح منعزلًا أو كتومًا، ويفقد صلته بجسده، وينسى أن يأكل أو يتحرك أو ينام في وقته. وتظل الأفكار تدور حتى ساعة متأخرة من الليل، فيثقل الرأس بينما يبدو بقية الجسد بعيدًا. وحين يكون مركز الجبين مُثقلًا، تتحول البصيرة إلى إفراط في التفكير؛ وحين يكون مسدودًا، يغيم الإحساس الداخلي بالاتجاه. والخطوات المفيدة عملية وجسدية: حركة منتظمة، ووجبات بسيطة في أوقات ثابتة، وفترات هادئة بعيدًا عن الشاشات، ومشاركة فكرة مع شخص موثوق قبل أن تبدو مكتملة.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، تتحول يقظة المخلص إلى قلق. فيتخيل ما قد يسوء، ويتحقق ثم يتحقق من جديد، ويبحث عن اليقين في القواعد أو السلطات أو الآخرين، ثم لا يلبث أن يشكّ فيهم بدورهم. وتتناوب الثقة والريبة بسرعة، فقد يتشبث بالسند يومًا ويتمرد عليه في اليوم التالي. وتُؤجَّل القرارات بينما يظل العقل يطلب طمأنينة لا تأتي تمامًا. ويعيش الجسد في حالة تأهب: البطن مشدود، والنوم خفيف، وقد تشعر الساقان بعدم الاستقرار وكأن الأرض غير ثابتة. وهذا القلق الدائم مرهق للشخص نفسه ولمن هم قريبون منه. ويبدأ التوازن بالجسد واللحظة الحاضرة: تنفس بطيء يصل إلى البطن، والإحساس بالقدمين على الأرض، وإيقاع يومي يمكن التنبؤ به. والقرارات الصغيرة التي يتخذها المرء بناءً على حكمه الخاص، وملاحظة عدد المرات التي انتهت فيها الأمور على خير، تعيدان بناء الثقة خطوة بخطوة.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، يركض المتحمس من تجربة إلى أخرى. فتتكاثر الخطط، ويتشتت الانتباه، وتُترك المشاريع ما إن يظهر شيء أكثر إثارة. ويتجنب الملل والحزن بالتحفيز الدائم: مزيد من النشاط، ومزيد من الترفيه، ومزيد من الخطط للمستقبل. وتحت السطح المبتهج يتنامى القلق، وقد تبدو الالتزامات كأنها فخاخ. وقد يكون الجسد مُفرط التحفيز ومتعبًا في آن واحد، مع نوم غير منتظم وتجاهل العلامات الأولى للإرهاق. أما حين يكون المركز العجزي مسدودًا، فيخبو الفرح والإبداع وتبدو الحياة رتيبة. ويأتي التوازن من البقاء مع أمر واحد مدة كافية للإحساس به كاملًا: إتمام ما بدأه المرء، والسماح بأمسيات هادئة، وملاحظة المشاعر دون الهروب منها، وتذوّق الملذات البسيطة على مهل. فالعمق لا الكمّ هو ما يجلب الرضا الذي يبحث عنه.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة أو مفرطة النشاط، تتحول قوة المتحدي إلى سيطرة. فيضغط أكثر، ويواجه بسرعة، ويصعب عليه تقبّل الحدود، سواء وضعها الآخرون أو جسده. ويشتعل غضبه بسهولة وتختبئ هشاشته خلف الصلابة، فقد يشعر من حوله بأنهم مقهورون لا محميّون. وقد يحمّل نفسه أكثر من طاقتها، ويتجاهل التعب، ويعدّ الراحة ضعفًا، فيعيش في تأهب دائم للقتال. وقد يظهر الإفراط في العمل أو الطعام أو عادات أخرى، وكأن الشدة هي السبيل الوحيد للإحساس بالحياة. أما حين تكون الإرادة مسدودة، فيشعر بالعجز، وتتحول الطاقة غير المستخدمة إلى تهيّج. ويعود التوازن حين تُستخدم القوة بوعي: التوقف قبل ردّ الفعل، وتوجيه الشدة إلى النشاط البدني، والسماح لأشخاص موثوقين برؤية مشاعره الأرقّ وبمساعدته. فالحماية بدلًا من الهيمنة تعيد إحياء القلب الكريم الكامن خلف قوته.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>حين تكون طاقة هذا النمط مسدودة، يغفل صانع السلام عن ذاته. فيتجنب الخلاف بالموافقة، ويؤجل أولوياته، ويملأ يومه بالروتين أو بمشتتات صغيرة بدلًا مما يهم حقًّا. وقد يفقد صلته برغباته وآرائه بل وحتى بغضبه، الذي يخرج حينئذ عنادًا صامتًا. ويحلّ الخمول: يثقل الجسد، ويصعب البدء، ويمضي الوقت دون إحساس بالاتجاه. ويخفي الهدوء الخارجي خدرًا داخليًا، وتبقى العلاقات لطيفة لكنها بعيدة. أما حين تكون الطاقة مفرطة النشاط، فقد ينجرف إلى الأحلام والأفكار المجردة، بعيدًا عن الجسد والحياة اليومية. ويبدأ التوازن بخطوات صغيرة ملموسة: تسمية رغبة شخصية واحدة كل يوم والعمل بها، وتحريك الجسد بانتظام، والحفاظ على تنظيم بسيط لليوم، وقول «لا» حين لا يناسبه شيء ما. فالسلام الحقيقي يشمل النفس أيضًا.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>في حالة التوازن، يكون المُصلح حكيمًا منصفًا ذا تمييز. تبقى معاييره العالية، لكنه يحملها بالصبر وروح الدعابة، ويرى الأخطاء جزءًا من التعلم لا إخفاقات. ويتصرف انطلاقًا من إحساس هادئ بالغاية، ويفعل الصواب دون حاجة إلى أن يكون على حق، ويتقبل أن الناس والمواقف قد تكون غير كاملة وجيدة مع ذلك. وحضوره ثابت راسخ، ويشعر الآخرون بأنهم يستطيعون الاعتماد عليه. والطاقة التي كانت تذهب إلى الانتقاد تصبح خدمة عملية: يحسّن ما يمكن تحسينه، ويترك الباقي، ويُلهم الآخرين بالقدوة لا بالتصحيح. وتجد الراحة والمتعة مكانهما الطبيعي في يومه.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>في حالة التوازن، يحب المُعين بلا شروط. يعطي لأنه يريد ذلك، لا لأنه يحتاج إلى مقابل، ويستطيع أن يتلقى الرعاية والمساعدة والتقدير بالانفتاح نفسه. ويعرف حاجاته ويعتني بها، فيبقى دفؤه ثابتًا لا مُستنزِفًا. وتعاطفه دقيق: يقدّم ما يحتاج إليه الآخر فعلًا، وهذا يعني أحيانًا أن يتراجع خطوة ويثق بقدرته على إيجاد طريقه. وتصبح العلاقات من حوله أكثر حرية وصدقًا. ومركز القلب منفتح في الاتجاهين، وتصل الرحمة إليه بالسلاسة نفسها التي تصل بها إلى الآخرين، مما يمنح لطفه قوة هادئة دائمة.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>في حالة التوازن، يكون المُنجز أصيلًا واثقًا من نفسه ومُلهمًا حقًّا. ولا يزال يستمتع بالأهداف والإنجازات، لكنه يختارها وفق قيمه الخاصة ولم يعد يحتاج إليها ليثبت قيمته. ويستطيع أن يرتاح دون شعور بالذنب، وأن يعترف بعدم اليقين، وأن يحتفي بنجاح الآخرين بالصدق نفسه الذي يحتفي به بنجاحه. وتذهب طاقته وثقته ومهارته العملية إلى مشاريع ذات شأن، وتخدم كفاءته الناس لا الصورة. ويتشجع الآخرون على النمو بفضل قدوته. والضفيرة الشمسية دافئة ثابتة: يستند تقديره لذاته إلى ما هو عليه، وينبع اندفاعه من نار داخلية هادئة لا من الحاجة إلى الإعجاب.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>في حالة التوازن، يكون الفرداني مبدعًا صادقًا في مشاعره وعميق الإنسانية. يعرف مشاعره جيدًا ويستطيع التعبير عنها بوضوح ولطف دون أن تجرفه. وبدلًا من البحث عمّا ينقصه، يجد المعنى والجمال في الحياة العادية وفي تجربته الخاصة، بما فيها الجوانب المؤلمة. وتصبح حساسيته هبة: يفهم مشاعر الآخرين ويساعدهم على الشعور بأنهم مرئيون. ويقول حقيقته ببساطة، ويصغي باهتمام، ويحوّل حياته الداخلية إلى فن أو حوار. ومركز الحلق يتدفق بحرية، وتستند الهوية إلى الأصالة لا إلى الاختلاف.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>في حالة التوازن، يكون الباحث نافذ البصيرة صافي الذهن ذا رؤية. يقوده فضوله وقدرته على التركيز العميق إلى فهم حقيقي، ويكون مستعدًا لمشاركة ما يعرفه بطرق يستطيع الآخرون الإفادة منها. ويشعر بأنه كفء بما يكفي للانخراط في العالم، ويثق بأن طاقته ستتجدد. ويبقى على صلة بجسده وبالناس، ويشارك في الحياة بدلًا من الاكتفاء بمراقبتها، ويعمل وفق ما يراه. وتساعد نظرته الهادئة الموضوعية الآخرين على رؤية المواقف بوضوح أكبر. ومركز الجبين منفتح وهادئ: تتحول المعرفة إلى حكمة، وتوجّه المعرفةُ الداخلية القرارات بثقة بسيطة ثابتة.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>في حالة التوازن، يكون المخلص شجاعًا جديرًا بالثقة ودافئًا. لقد وجد مكانًا آمنًا في داخله، فيستطيع أن يثق بحكمه مع بقائه منفتحًا على النصيحة الجيدة. وتصبح موهبته في توقّع المشكلات حكمة عملية: يستعد بتعقّل ثم يتخلى عن القلق. ويلتزم بالأشخاص والقضايا التي يؤمن بها، ويخلق من حوله التعاون والأمان والشعور بالانتماء. ولم يعد الشك يعيقه؛ فهو قادر على الفعل حتى حين لا يكون كل شيء مؤكدًا. ومركز الجذر راسخ مستقر، والجسد مسترخٍ ومتيقظ، ويُمنح ولاؤه بحرية لا خوفًا من أن يُترك وحيدًا.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>في حالة التوازن، يكون المتحمس مبتهجًا ممتنًا وحاضرًا بعمق. يبقى فضوله وإبداعه، لكنهما مركّزان: يستطيع أن يبقى مع تجربة واحدة أو شخص واحد أو مشروع واحد ويجد فيه الغنى. ويتقبل أن الحياة تتضمن مشاعر صعبة، ويستطيع أن يمر بها دون أن يهرب، مما يجعل سعادته حقيقية ودائمة. وتتحول أفكاره الكثيرة إلى إنجازات ملموسة، ويرفع تفاؤله من معنويات من حوله. ويستمتع بالملذات البسيطة استمتاعًا كاملًا ويعرف متى يكفي ما يكفي. والمركز العجزي يتدفق بحرية: تتوازن التلقائية وروح اللعب بالثبات، وينبع الرضا من الداخل.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>في حالة التوازن، يكون المتحدي كريمًا حاميًا واسع القلب. يستخدم قوته الكبيرة بضبط ولخير الآخرين: يقف إلى جانب من لا يستطيعون الدفاع عن أنفسهم، ويفسح مجالًا ينمو فيه الناس. وهو واثق بما يكفي ليُظهر جانبه الألين، ويعترف بأخطائه، ويدع الآخرين يقودون حين يكون ذلك صائبًا. وصراحته صادقة دون قسوة، وحضوره يبعث الشعور بالأمان. ويحترم حدود جسده ويرتاح حين يحتاج إلى ذلك. وتعمل الإرادة والقلب معًا: تخدم الاستقلاليةُ والطاقةُ الحازمة غايةً أكبر، وتكون قيادته قوية ولطيفة معًا.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>في حالة التوازن، يكون صانع السلام مطمئنًا حاضرًا ويقظًا تمامًا لحياته. لم يعد سلامه يُشترى بتجنب الخلاف؛ فهو قادر على التمسك بموقفه بهدوء والإصغاء إلى الآخرين بانفتاح حقيقي في الوقت نفسه. ويعرف ما يريد ويعمل من أجله بطاقة ثابتة، مع بقائه صبورًا متقبلًا. ويشعر الناس بالارتياح معه، وله موهبة طبيعية في التقريب بين وجهات النظر المختلفة. وهو على صلة بجسده وبالآخرين وبشيء أكبر من ذاته. ومركز التاج منفتح، وهدوؤه حيّ: تُعاش الوحدة والسلام الروحي في الحياة اليومية، لا في اللحظات الهادئة وحدها.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>و.ن.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>آخر الفحوص</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>التجارب</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>إرسال...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>إرسال إلى مستخدم</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>عامل التصفية</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>تصفية حسب التاريخ</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>تصفية حسب النوع</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>قص للصق في بطاقة أخرى</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>لصق التجربة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>اكتب النص...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>يرجى إدخال اسم المستخدم لمستخدم %1 الذي تريد إرسال التجربة إليه.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>خطأ في إرسال التجربة.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> أُرسلت التجربة من قبل.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> اسم مستخدم غير صالح.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>تم إرسال التجربة.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف التجربة؟</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>هذه التجارب لم تُنزَّل بعد وقد استُبعدت: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>خطأ في تحميل ملف التجربة.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>الملف الذي تم تنزيله تالف.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>فحوص الطاقة</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>من المستخدم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>الفحوص المستلمة</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>قبل-بعد</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>فحص التأمل</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>قيمة مُرجعة غير صالحة.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>خيارات التصدير</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>القطاعات</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>يرجى تحديد معلمة واحدة وقطاع واحد على الأقل</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>جارٍ تحميل الصور...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>تغيير حجم الصورة...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>نسخ الصورة إلى الحافظة</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>صور JPEG (*.jpg *jpeg)
صور PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>قراءة الكل</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليمنى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>الفك، الأسنان الجانب الأيمن</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>الغدة الدرقية، الحلق، الحنجرة، القصبة الهوائية</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>الفك، الأسنان الجانب الأيسر</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليسرى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري – المنطقة العنقية</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري – المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري – المنطقة القطنية</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>العجز، البروستاتا</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>العصعص، منطقة الحوض الصغير، البروستاتا</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>القولون الصاعد</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>القولون المستعرض</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>منطقة الصدر، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>الغدة الكظرية</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>الوطاء (تحت المهاد)</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>الاثنا عشر</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>القولون النازل</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>القولون السيني</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>المستقيم، البروستاتا</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>الجزء الأيسر من القلب</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>الجزء الأيمن من القلب</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>إزالة صورة الإصبع</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>المساحة الداخلية</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضوضاء الداخلية</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>الضوضاء الداخلية (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>مساحة المحيط الخارجي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>مستوى الضوضاء</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>زاوية البداية</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>زاوية النهاية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>المساحة الداخلية</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضوضاء الداخلية</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>الضوضاء الداخلية (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>مساحة المحيط الخارجي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>فهرس بداية المحيط</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>فهرس نهاية المحيط</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>الإبهام الأيمن</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>السبابة اليمنى</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>الوسطى اليمنى</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>البنصر الأيمن</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>الخنصر الأيمن</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>الإبهام الأيسر</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>السبابة اليسرى</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>الوسطى اليسرى</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>البنصر الأيسر</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>الخنصر الأيسر</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>إبهام اليد اليمنى</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>سبابة اليد اليمنى</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>وسطى اليد اليمنى</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>بنصر اليد اليمنى</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>خنصر اليد اليمنى</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>إبهام اليد اليسرى</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>سبابة اليد اليسرى</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>وسطى اليد اليسرى</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>بنصر اليد اليسرى</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>خنصر اليد اليسرى</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>خيارات التقرير</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>حول Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>مجال الطاقة</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>مسارات الطاقة يين – يانغ</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>الحالة الوظيفية للأعضاء والأجهزة</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>عدد البكسلات</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>الزاوية (بالدرجات)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>المحيط الخارجي</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>عرض التوهج</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>قيمة مُرجعة غير صالحة</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>المعلمة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>بلا علامة</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>علامة فارغة</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>تحرير العلامات...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>العلامات [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>إضافة علامات</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>إضافة علامة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقال إلى</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>هل تريد حذف العلامة؟</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>يرجى إدخال علامة</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>الفاصل بين العلامات</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>اللاحقة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>وسيلة الإيضاح</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>النشاط البدني</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>التغذية</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>علم النفس</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>نظام اليوم</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>النشاط الهرموني</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>السفلي</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>يرتبط هذا المجال مباشرةً بحالة أسفل الظهر ومنطقة الحوض والدانتيان السفلي (مركز الثقل). وبسبب الوقت الطويل الذي يقضيه كثير منا جالسين خلال اليوم وقلة الحركة، يكون العمود الفقري غالبًا الأكثر تضررًا.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>للعادات الغذائية ثلاثة جوانب رئيسية: جودة الطعام، والكمية المتناولة، وتوقيت كل وجبة. ومراعاتها جميعًا قد تحسّن جودة الحياة. ونتناول هنا الأعضاء المشاركة في الهضم وفي تنقية الطعام والسوائل المتناولة.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>لأننا نقضي وقتًا طويلًا في الأماكن المغلقة، فإننا نتنفس هواءً «ميتًا» ونتعرض لجرعات زائدة من المجالات الكهرومغناطيسية، وأحيانًا للإشعاع ومؤثرات سامة أخرى. ونتناول هنا الجهاز التنفسي و«الضجيج» العام في الجسم.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>يؤثر الإجهاد المستمر وتسارع إيقاع الحياة والإفراط في استهلاك المعلومات في مستويات الطاقة والإجهاد والتوازن لدينا، وفي عمل الجهاز العصبي أيضًا. ويُؤخذ التوازن النفسي في الحسبان هنا كذلك.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>يتعرض النوم في عصرنا لاضطراب شديد بسبب الضوء الأزرق والإضاءة الكهربائية والإفراط في استخدام الحواسيب والهواتف الذكية. والدماغ والعينان هما الأكثر تأثرًا باختلال نظام النوم.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>تتحكم الهرمونات في كثير من العمليات في الجسم وتنظّم مستويات الطاقة. ويمكن للنشاط الجنسي المفرط واضطرابات الغدد الصماء وعوامل كثيرة أخرى أن تستنزف الطاقة الهرمونية.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>مجال نمط الحياة</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;نمط حياة شامل لتعزيز الحيوية البدنية &amp;amp; الحركة&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;اجعل الحركة صلاتك اليومية.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;الحركة اليومية:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;امشِ كل يوم:&lt;/b&gt; من 30 إلى 45 دقيقة بوتيرة منتظمة، ويُفضَّل في الهواء الطلق وفي ضوء النهار.&lt;/li&gt;&lt;li&gt;&lt;b&gt;قاطع الجلوس الطويل:&lt;/b&gt; انهض كل 45 إلى 60 دقيقة، وحرّك كتفيك دائريًا ومدّد ظهرك.&lt;/li&gt;&lt;li&gt;&lt;b&gt;اغتنم كل فرصة:&lt;/b&gt; استخدم الدرج، وامشِ أو اركب الدراجة في المسافات القصيرة، واحمل مشترياتك بنفسك.&lt;/li&gt;&lt;li&gt;&lt;b&gt;تحرّك بفرح:&lt;/b&gt; الرقص والسباحة واللعب مع الأطفال حركة أيضًا.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;تمارين علاجية:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;مرونة الصباح:&lt;/b&gt; عشر دقائق من الإطالة اللطيفة لأسفل الظهر والوركين والعمود الفقري.&lt;/li&gt;&lt;li&gt;&lt;b&gt;قوة الجذع:&lt;/b&gt; جلسات قصيرة ومنتظمة من تمارين اللوح أو الجسر تدعم الحوض وأسفل الظهر.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الممارسات البطيئة:&lt;/b&gt; اليوغا أو التاي تشي أو التشي كونغ تبني القوة والتوازن والوعي بالدانتيان السفلي.&lt;/li&gt;&lt;li&gt;&lt;b&gt;تمرين التوازن:&lt;/b&gt; قف على قدم واحدة أثناء تنظيف أسنانك.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;نصائح إضافية:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الإحماء أولًا:&lt;/b&gt; هيّئ مفاصلك قبل أي مجهود، واهدأ تدريجيًا بعده.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ارتح جيدًا:&lt;/b&gt; تقوى العضلات بين الجلسات، فخطّط لأيام أخف ونَم بما يكفي.&lt;/li&gt;&lt;li&gt;&lt;b&gt;اجلس جيدًا:&lt;/b&gt; القدمان مسطحتان على الأرض، والوركان أعلى قليلًا من الركبتين، والشاشة بمستوى العينين.&lt;/li&gt;&lt;li&gt;&lt;b&gt;أصغِ إلى جسدك:&lt;/b&gt; الانزعاج إشارة إلى التمهّل، لا إلى المواصلة رغمًا عنه.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;نمط حياة شامل لإشعال نار الهضم &amp;amp; الانسجام الغذائي&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;ما تأكله ومتى وكيف يمكن أن يحوّل الطعام إلى طاقة خالصة.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;توقيت الوجبات (كُل مع الشمس!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;بداية دافئة:&lt;/b&gt; فطور خفيف ودافئ خلال ساعتين من الاستيقاظ.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الوجبة الرئيسية عند الظهيرة:&lt;/b&gt; يكون الهضم في أقوى حالاته حين تكون الشمس في أعلى السماء.&lt;/li&gt;&lt;li&gt;&lt;b&gt;عشاء خفيف:&lt;/b&gt; تناوله مبكرًا، واجعله بسيطًا، وانتهِ منه قبل النوم بنحو ثلاث ساعات.&lt;/li&gt;&lt;li&gt;&lt;b&gt;مواعيد منتظمة:&lt;/b&gt; تناول وجباتك في أوقات متقاربة كل يوم وتجنّب الأكل المتواصل بين الوجبات.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;قواعد ذهبية:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;طازج وكامل:&lt;/b&gt; فضّل الطعام الموسمي المطبوخ في البيت مع كثير من الخضار والحبوب الكاملة والبقول.&lt;/li&gt;&lt;li&gt;&lt;b&gt;حصص معتدلة:&lt;/b&gt; توقف حين تشعر بأنك ممتلئ بنحو ثلاثة أرباع.&lt;/li&gt;&lt;li&gt;&lt;b&gt;كُل بهدوء:&lt;/b&gt; اجلس، وامضغ ببطء، وأبعد الشاشات عن المائدة، وامنح كل وجبة انتباهك.&lt;/li&gt;&lt;li&gt;&lt;b&gt;اشرب بين الوجبات:&lt;/b&gt; اشرب الماء غالبًا بين الوجبات بدلًا من كميات كبيرة مع الطعام.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;منشطات الهضم:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;ماء دافئ:&lt;/b&gt; كوب من الماء الدافئ صباحًا يوقظ الهضم بلطف.&lt;/li&gt;&lt;li&gt;&lt;b&gt;توابل المطبخ:&lt;/b&gt; الزنجبيل والكمون والشمر والكزبرة تدعم نار الهضم.&lt;/li&gt;&lt;li&gt;&lt;b&gt;نزهة قصيرة:&lt;/b&gt; عشر دقائق من المشي الهادئ بعد الوجبات تساعد الهضم وتُبقيك خفيفًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;أمسيات أخف:&lt;/b&gt; قلّل من الأطعمة الثقيلة والمقلية والشديدة الحلاوة في آخر النهار.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;نمط حياة شامل في انسجام مع بيئتك المعيشية&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;محيطك يشكّل تعافيك.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;التأريض &amp;amp; ملامسة الأرض:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;وقت حافي القدمين:&lt;/b&gt; امشِ على العشب أو الرمل أو التراب بضع دقائق كلما استطعت.&lt;/li&gt;&lt;li&gt;&lt;b&gt;استراحات في الهواء الطلق:&lt;/b&gt; اخرج عدة مرات في اليوم، ولو لوقت قصير.&lt;/li&gt;&lt;li&gt;&lt;b&gt;وقت أخضر:&lt;/b&gt; اقضِ ساعتين على الأقل أسبوعيًا في الحدائق أو الغابات أو قرب الماء.&lt;/li&gt;&lt;li&gt;&lt;b&gt;خطوات واعية:&lt;/b&gt; أثناء المشي، لاحظ الأرض تحت قدميك والهواء على بشرتك.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;العناصر الطبيعية:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;هواء نقي:&lt;/b&gt; افتح النوافذ على مصراعيها بضع دقائق كل صباح ومساء.&lt;/li&gt;&lt;li&gt;&lt;b&gt;النباتات:&lt;/b&gt; تنعش النباتات الخضراء هواء المنزل وتلطّف أجواء الغرفة.&lt;/li&gt;&lt;li&gt;&lt;b&gt;مواد طبيعية:&lt;/b&gt; اختر الخشب والقطن والكتان والصوف حيثما أمكن.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;مكان المعيشة:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;أجهزة أقل:&lt;/b&gt; أبقِ الهواتف والأجهزة الإلكترونية خارج غرفة النوم، وأطفئ الشبكة اللاسلكية ليلًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ضوء النهار:&lt;/b&gt; افتح الستائر خلال النهار، واعمل قرب نافذة إن استطعت.&lt;/li&gt;&lt;li&gt;&lt;b&gt;أماكن مرتبة:&lt;/b&gt; الغرفة المرتبة الخالية من الفوضى تهدّئ الذهن.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;العلاج بالماء:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;ماء نظيف:&lt;/b&gt; اشرب ماءً مفلترًا بكميات صغيرة على مدار اليوم، بدرجة حرارة الغرفة أو دافئًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الاستحمام المتناوب:&lt;/b&gt; اختم استحمامك بنصف دقيقة من الماء البارد.&lt;/li&gt;&lt;li&gt;&lt;b&gt;المياه الطبيعية:&lt;/b&gt; اسبح أو امشِ قرب البحيرات أو الأنهار أو البحر كلما استطعت.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;نمط حياة شامل لتعزيز صفاء الذهن &amp;amp; التوازن العاطفي&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;راحة البال هي أساس كل ركائز العافية الأخرى.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;تمارين التنفس &amp;amp; الذهن:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;التنفس البطيء:&lt;/b&gt; خمس دقائق من التنفس البطني الهادئ مرتين يوميًا، مع زفير أطول.&lt;/li&gt;&lt;li&gt;&lt;b&gt;التأمل:&lt;/b&gt; عشر دقائق هادئة كل صباح تهدّئ الجهاز العصبي.&lt;/li&gt;&lt;li&gt;&lt;b&gt;محطات توقف:&lt;/b&gt; خذ ثلاثة أنفاس واعية قبل الوجبات والمكالمات والاجتماعات.&lt;/li&gt;&lt;li&gt;&lt;b&gt;مسح الجسد:&lt;/b&gt; قبل النوم، مرّر انتباهك ببطء من الرأس إلى القدمين وأطلق التوتر.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;العيش بوعي:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;حمية معلوماتية:&lt;/b&gt; حدّد أوقاتًا ثابتة للأخبار ووسائل التواصل الاجتماعي، واجعل الساعة الأولى والأخيرة من يومك خاليتين منها.&lt;/li&gt;&lt;li&gt;&lt;b&gt;أمر واحد في كل مرة:&lt;/b&gt; أنهِ مهمة قبل أن تبدأ التالية.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الطبيعة:&lt;/b&gt; الوقت في الهواء الطلق، ولو نزهة قصيرة في حديقة، يستعيد الانتباه ويخفف التوتر.&lt;/li&gt;&lt;li&gt;&lt;b&gt;استراحات حقيقية:&lt;/b&gt; توقف قصير بعيدًا عن الشاشة كل تسعين دقيقة.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;التخلص من السموم العاطفية:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;التدوين:&lt;/b&gt; اقضِ بضع دقائق في الكتابة عمّا يثقل عليك، ثم أغلق الدفتر ودعه جانبًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;التواصل:&lt;/b&gt; تحدّث بانتظام مع أشخاص تثق بهم، واطلب الدعم حين تحتاج إليه.&lt;/li&gt;&lt;li&gt;&lt;b&gt;التفريغ الإبداعي:&lt;/b&gt; الموسيقى والرسم والرقص تتيح للمشاعر أن تتحرك.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الامتنان:&lt;/b&gt; اختم يومك بتدوين ثلاثة أشياء جيدة، مهما كانت صغيرة.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;نمط حياة شامل لاستعادة النوم العميق والمريح&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;النوم هو نظام الشفاء المدمج فيك. احترم إيقاعه.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;التوقيت الأمثل:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;النوم مبكرًا:&lt;/b&gt; اذهب إلى الفراش بين العاشرة والحادية عشرة ليلًا، حين يهدأ الجسد طبيعيًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;إيقاع ثابت:&lt;/b&gt; استيقظ في الموعد نفسه كل يوم، بما في ذلك عطلة نهاية الأسبوع.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ضوء الصباح:&lt;/b&gt; عرّض وجهك لضوء النهار بعد الاستيقاظ بقليل لضبط ساعتك الداخلية.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ساعة الاسترخاء:&lt;/b&gt; اجعل الساعة الأخيرة من المساء انتقالًا بطيئًا هادئًا إلى الراحة.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;طقوس ما قبل النوم:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;إطفاء الشاشات:&lt;/b&gt; ضع الهواتف والحواسيب جانبًا قبل النوم بساعة وخفّف الأضواء.&lt;/li&gt;&lt;li&gt;&lt;b&gt;غرفة باردة ومظلمة:&lt;/b&gt; اجعل غرفة النوم هادئة ومظلمة وباردة قليلًا وجيدة التهوية، واستخدمها للنوم لا للعمل.&lt;/li&gt;&lt;li&gt;&lt;b&gt;مساء هادئ:&lt;/b&gt; مشروب أعشاب دافئ، أو قراءة خفيفة، أو إطالة لطيفة، أو حمّام قدمين دافئ.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ودّع يومك:&lt;/b&gt; اكتب مهام الغد على ورقة قبل النوم كي يرتاح الذهن.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;إضافة:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;قيلولة قصيرة:&lt;/b&gt; اجعل قيلولة النهار أقل من 20 دقيقة وقبل الثالثة عصرًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;عشاء مبكر وخفيف:&lt;/b&gt; تناول الطعام قبل النوم بثلاث ساعات على الأقل وتجنّب القهوة بعد الظهر.&lt;/li&gt;&lt;li&gt;&lt;b&gt;النشاط في النهار:&lt;/b&gt; الحركة والهواء النقي خلال النهار يسهّلان النوم ليلًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;التنفس في الفراش:&lt;/b&gt; أنفاس بطيئة منتظمة مع زفير أطول تساعد الجسد على الانتقال إلى الراحة.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;نمط حياة شامل لتوازن الهرمونات &amp;amp; الإيقاعات الداخلية&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;الانسجام الهرموني هو المهندس الصامت لحيويتك.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;العيش بإيقاع منتظم:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;أيام منتظمة:&lt;/b&gt; المواعيد الثابتة للوجبات والنشاط والنوم تُبقي الإيقاعات الداخلية مستقرة.&lt;/li&gt;&lt;li&gt;&lt;b&gt;إجهاد أقل:&lt;/b&gt; خصّص وقتًا قليلًا للتعافي كل يوم، لأن الإجهاد المستمر يخلّ بالتوازن الهرموني كله.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الضوء والظلام:&lt;/b&gt; ضوء النهار صباحًا والأمسيات المظلمة يدعمان الدورات الطبيعية.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;الحركة &amp;amp; المتابعة:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;رياضة معتدلة:&lt;/b&gt; حركة منتظمة وممتعة، لا تمارين مرهقة تستنزف طاقتك.&lt;/li&gt;&lt;li&gt;&lt;b&gt;القوة والإطالة:&lt;/b&gt; اجمع بين تمارين العضلات والممارسات الهادئة مثل اليوغا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الفحوص الدورية:&lt;/b&gt; افحص قيمك بانتظام لدى طبيبك، خاصة حين تلاحظ تغيرات في طاقتك أو دورتك.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;المكملات &amp;amp; الإضافات:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الغذاء الكامل أولًا:&lt;/b&gt; دهون صحية ومعادن وفيتامينات من وجبات متنوعة.&lt;/li&gt;&lt;li&gt;&lt;b&gt;البذور والخضار الورقية:&lt;/b&gt; بذور الكتان واليقطين والسمسم والخضار الورقية تُغني الوجبات اليومية.&lt;/li&gt;&lt;li&gt;&lt;b&gt;استشر قبل أن تتناول:&lt;/b&gt; ناقش أي مكمّل غذائي مع مختص مؤهل.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;دعم الهرمونات الجنسية &amp;amp; التناسلية:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الاعتدال:&lt;/b&gt; احترم حاجة الجسد إلى الراحة والتعافي.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الدفء:&lt;/b&gt; حافظ على دفء أسفل الظهر والحوض، خاصة في المواسم الباردة.&lt;/li&gt;&lt;li&gt;&lt;b&gt;القرب:&lt;/b&gt; المودة والحميمية العاطفية تغذّيان الطاقة الهرمونية.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>الأوسط</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>تعذّر تشغيل أي متصفح ويب لفتح هذه الصفحة. يرجى فتح العنوان بنفسك:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>فتح الصفحة</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكّرني</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>لا تحتاج إلى الاتصال؟</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>حذف حسابي</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>الفحوص دون اتصال غير متاحة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>لا يمكن تذكّر كلمة المرور على هذا الحاسوب: لا تتوفر خدمة سلسلة مفاتيح لحفظها بأمان. سيتم تذكّر اسم المستخدم فقط.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>تهيئة الجهاز غير متاحة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>تتعذّر تهيئة مصدر البيانات.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صالحة. يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>أنت تستخدم إصدارًا قديمًا من برنامج %1. يرجى تحديث %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>رفض الخادم تسجيل الدخول (رمز الخطأ %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>استجابة غير صالحة من الخادم.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>المحور Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>مقياس يدوي</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>الحد الأقصى</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>فتح ملف...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>ملفات %1 (*.kvx);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>يرجى إيقاف التجربة.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>لا يمكن الإغلاق أثناء الرفع.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>جارٍ حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>يرجى الانتظار. قد يستغرق هذا بضع لحظات.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>فحص كامل</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>فحص الإجهاد</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>حفظ معلومات التصحيح...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>رفع التجارب دون اتصال</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>مقاطع الفيديو المسجّلة</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>المتابعة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>عرض معلومات التصحيح...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>يتوفر إصدار جديد من %1 (&lt;b&gt;%2&lt;/b&gt;). هل تريد تنزيله وتثبيته الآن؟</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>لا يمكن الإغلاق أثناء إرسال التجارب.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تحرير العلامات</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>تكبير مقياس X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>تصغير مقياس X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>حفظ المحدد</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>حفظ المحدد في ملف جديد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>تكبير مقياس Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>تصغير مقياس Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>طباعة المحدد</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>هل تريد قص المحدد؟</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل الملف.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>تعذّر حفظ التغييرات. تبقى النافذة مفتوحة كي لا تضيع.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>ضع علامات عند بداية مناطق التأثير ومناطق الخلفية ونهايتها. نتيجةً للحساب سيُقدَّر الفرق الإحصائي بين هذه المناطق. استخدم زر الفأرة الأيمن لإضافة علامة.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تحرير العلامات</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>تكبير مقياس X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>تصغير مقياس X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>تكبير مقياس Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>تصغير مقياس Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>عدد النقاط</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>الانحراف S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>اختبار t لستيودنت</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>اختبار U لمان-ويتني</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>مستوى نشاط البيئة</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>وحدات نسبية</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>نشاط منخفض جدًا / إجهاد جيوباثوجيني</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>لا يُستخدم</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>يبطئ بشدة، يستنزف الطاقة</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>نشاط منخفض</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>التأمل</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>يبطئ الأيض، يهدّئ</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>نشاط طبيعي</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>النوم، استعادة الطاقة، الراحة</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>يحافظ على النشاط الوظيفي الطبيعي</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>نشاط مرتفع</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>العمل، الأنشطة الرياضية</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>ينشّط الأيض</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>فرط النشاط</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>فرط التنشيط، إنهاك سريع</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>غير طبيعي</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>تغيرات عشوائية في مستوى الإجهاد</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>نوع البيئة</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>التأثير على الإنسان</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>مستوى نشاط البيئة، وحدات نسبية</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تحرير العلامات</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>تكبير مقياس X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>تصغير مقياس X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>حفظ المحدد</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>حفظ المحدد في ملف جديد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>تكبير مقياس Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>تصغير مقياس Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>طباعة المحدد</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>هل تريد قص المحدد؟</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل الملف.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>تعذّر حفظ التغييرات. تبقى النافذة مفتوحة كي لا تضيع.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>و.ن.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>انحراف المساحة</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>الإنتروبيا</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>المساحة المتوسطة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>مستوى تحقيق الذات لدى الشخص.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>الشخص واثق بنفسه ولا يحتاج إلى إثبات أي شيء لأحد. وهو مركّز على بلوغ هدف.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>يحتاج الشخص إلى إظهار نفسه أو إثباتها أمام المجتمع أو المقرّبين.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>الشخص قلق جدًا بشأن نظرة الآخرين إليه، أو في حالة ذعر بسبب تغيرات في حياته.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>الشخص مكتئب أو متعب إلى حد أنه لا يبالي بما يظنه الآخرون به.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>الحاجة إلى إظهار الذات كمختص أو قائد في المجال الاجتماعي.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>الحاجة إلى إثبات شيء للنفس أو للمقرّبين.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>استقرار الإدراك الاجتماعي للذات، وراحة البيئة الاجتماعية.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>الشخص مسترخٍ، يثق بالحياة وراضٍ عن مستوى الراحة من حوله.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>لدى الشخص عدة مهام متساوية الأهمية وهو غير واثق من النجاح.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>الشخص تحت الإجهاد بسبب فقدان الأمان أو تغيرات كبرى في حياته.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>الشخص متعب ومنهك ولا يملك القوة لتحسين راحته أو علاقاته.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>الحاجة إلى جو خارجي نشط وودود للعمل أو الإبداع.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>الحاجة إلى الراحة للنفس وللأحبة، أو إلى العزلة أو إلى التواصل الجسدي.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>التحكم في الموقف.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>الشخص في سلام ولا يحتاج إلى التحكم، أو يتحكم في موقف محدد.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>تحدث تغيرات كثيرة جدًا في آن واحد؛ عشوائية الأحداث مرتفعة.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>الشخص في حالة ذعر بسبب خوف غير عقلاني أو أحداث سلبية خارجة عن السيطرة.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>الشخص متعب، وربما منهك نفسيًا وعاطفيًا. التحكم في الموقف مستحيل.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>الحاجة إلى الإدارة والتحكم في المجتمع.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>الحاجة إلى الإدارة والتحكم في الأسرة.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>التقلب العاطفي.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>الشخص راضٍ عن التواصل العاطفي؛ ينصبّ الانتباه على موضوع محدد.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>للشخص طبع متقلب، أو عدة مواضيع متطلبة عاطفيًا في آن واحد.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>إجهاد شديد، ذعر، حالة نفسية عاطفية غير مستقرة.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>الشخص متعب ومكتئب، لا يُظهر أي مشاعر ولا يطلب أي دعم.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>انشغال أو فكرة قائمة على الرعاية والمحبة للناس عمومًا.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>هناك أشخاص مقرّبون محددون يكنّ لهم الشخص كل مشاعره وينتظر منهم المودة في المقابل.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>الاستعداد للتواصل.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>الشخص في انسجام: لا حاجة لديه إلى التواصل، لكنه لا يرفضه أيضًا.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>صراع بين الحاجة إلى التواصل وعدم الاستعداد له، أو نقص في التواصل.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>صراع قوي بين الحاجة إلى التواصل وعدم الاستعداد له، يسبب الذعر.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>الشخص متعب جدًا، وربما منهك نفسيًا وعاطفيًا، وغير مستعد للتواصل.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>الحاجة إلى التواصل مع المجتمع.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>الحاجة إلى التواصل مع المقرّبين فقط أو حول موضوع واحد.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>التوازن بين الواعي واللاواعي.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>الشخص هادئ، لا قلق لديه ولا قرارات مصيرية معلّقة.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>الشخص قلق من خطر غير محدد أو من مواضيع مقلقة كثيرة.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>الشخص معرّض لنوبات الذعر؛ وحالة القلق غير مستقرة.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>خوف غير عقلاني من موضوع واحد، أو قرار مفروض دون البيانات اللازمة.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>توقّع مجرى الأحداث في ظل عدم اليقين في المجتمع أو في العمل.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>توقّع مجرى الأحداث في ظل عدم اليقين في الأهداف الشخصية، أو استشعار حدسي لشخص مقرّب.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>مستوى التركيز الفكري.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>الشخص مركّز على مهمة تتطلب تركيزًا فكريًا.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>الشخص متقلب بطبعه، أو لديه عدة مهام فكرية متكافئة في آن واحد.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>الشخص مشتت الذهن وغير مركّز بسبب الإجهاد أو المرض أو المواد.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>الشخص متعب جدًا وغير قادر على الأنشطة الفكرية.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>الحاجة إلى التركيز الفكري على مهمة لأغراض مهنية أو ذات أهمية اجتماعية.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>الحاجة إلى التركيز الفكري على مهمة لأغراض شخصية، أو أن المهمة تثير حماس الشخص.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>ديناميكية نفسية مستقرة: حالة منسجمة ومستقرة؛ الشخص مركّز على هدف واحد.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>ديناميكية نفسية متحركة: الشخص منشغل بمهام كثيرة أو بمواضيع مهمة عاطفيًا في آن واحد.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>ديناميكية نفسية غير مستقرة: تقلب شديد، جهاز عصبي ضعيف، دوافع تقفز من واحد إلى آخر.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>فرط النشاط وإثارة عاطفية قوية. يلزم نشاط بدني مكثف.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>يسهل على الشخص النهوض والتصرف.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>الشخص شديد التثبيط: حالة تأملية أو تركيز عميق أو تعب شديد. يلزم نشاط خفيف.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>يميل الشخص إلى العمل المكتبي المركّز.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>عمليات الإثارة والتثبيط متوازنة.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>مستوى الديناميكية النفسية</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص الديناميكية العصبية</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>هيمنة عمليات الإثارة</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>هيمنة عمليات التثبيط</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>جارٍ إعداد نتائجك</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>يرجى الانتظار. قد يستغرق هذا بضع لحظات.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>جارٍ إعادة حساب الأصابع</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>تجربة</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>بيانات المعايرة غير موجودة أو قديمة. يرجى إجراء المعايرة.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>فحص كامل</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>ضع &lt;b&gt;إبهامك الأيمن (1R)&lt;/b&gt; على القطب الكهربائي.&lt;br /&gt;&lt;br /&gt;ثم اضغط زر &lt;b&gt;فحص&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>فحص الإجهاد</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع &lt;b&gt;إبهامك الأيمن&lt;/b&gt; على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;فحص&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع العنصر على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;فحص&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>يرجى اختيار الإصبع المراد فحصه</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>فحص سلسلة</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>تنظيف تلقائي</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>رفع القطع الناقص</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>اكتمل الفحص. انقر &lt;b&gt;تحليل&lt;/b&gt; للإرسال.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>يرجى الانتظار %1 ثانية...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع &lt;b&gt;%1&lt;/b&gt; على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;فحص&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>خطأ في حساب البيانات. يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>هل تريد إزالة صورة الإصبع؟</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>اختر المجلد الذي يحتوي على صور الأصابع</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>هل تريد تغيير الإصبع الحالي وإعادة الحساب؟</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>صورة %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;يرجى الانتظار. جارٍ تقييم الخلفية.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>الحساب والعرض غير متاحين في وضع عدم الاتصال. أجرِ فحص Sattrel دون اتصال، ثم سجّل الدخول إلى برنامج %1 لعرض النتائج.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>هل تريد إيقاف التجربة؟</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>يرجى إدخال علامة</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>فشلت المعايرة!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>تحقق من موضع الأسطوانة المعدنية ومن طرفَي التلامس في كابل المعايرة ثم أعد المحاولة. إذا ظهرت هذه الرسالة مرة أخرى، فيرجى الاتصال بالموزّع.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>يرجى إخراج الأسطوانة المعدنية وتهوية المنطقة المحيطة بالقطب الزجاجي ثم إعادة الأسطوانة إلى مكانها.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانية واحدة</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانيتين</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثوانٍ</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>اكتملت المعايرة.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>تمت إعادة تعيين الجهاز.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>تعذّر العثور على جهاز %1 الخاص بك!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>يرجى توصيل الجهاز بالحاسوب الآن.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>المروحة</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>المروحة (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>إضافة علامة</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>لم يُسجَّل شيء بعد: التسجيل الذي يُوقف الآن لا يُحفظ. هل تريد إيقاف التجربة؟</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>أدخل الأسطوانة المعدنية في نافذة عدسة الجهاز وانقر &lt;b&gt;بدء&lt;/b&gt;. قبل المعايرة نظّف الأسطح الزجاجية بقطعة قماش جافة.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>تجربة جديدة</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>وضع عدم الاتصال</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. أدخل اسم الشخص أو البيئة:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>أدخل الاسم وتاريخ الميلاد والجنس لمستخدم موجود تمامًا كما تظهر هذه المعلومات في حسابك. إذا أُدخلت معلومات مستخدم جديد في حقول «العمل دون اتصال»، فسيُنشأ ملف تعريف جديد تلقائيًا عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>ابدأ الكتابة...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. اختر نوع الفحص:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>فحص كامل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>فحص الإجهاد</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>فحص إصبع واحد</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>استيراد قديم</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>معلومات إضافية</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>تم حفظ الفحص. لعرض النتائج، سجّل الدخول إلى البرنامج وانقر &lt;b&gt;رفع&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>يرجى إيقاف التجربة.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>حفظ كل الصور</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>الصورة %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعلمات)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(الإحصاءات)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(الإصبع %1، %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>مرتفع جدًا</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>القولون – النازل</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>القولون – السيني</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>القولون – الصاعد</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>القولون – المستعرض</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>الاثنا عشر</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>الغدتان الكظريتان</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري – المنطقة العنقية</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري – المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري – المنطقة القطنية</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>الكليتان</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>الأذنان، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>الحلق، الحنجرة، القصبة الهوائية</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>منطقة الصدر</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>الوطاء (تحت المهاد)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>الفك، الأسنان</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>العينان</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>البروستاتا</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>الجهاز البولي التناسلي (يسار)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>الجهاز البولي التناسلي (يمين)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>الجهاز التنفسي (يسار)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>الجهاز التنفسي (يمين)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>منطقة الصدر (يسار)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>منطقة الصدر (يمين)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>جهاز الغدد الصماء</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>الجهاز العضلي الهيكلي</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>الجهاز الهضمي</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>ين القلب</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>ين الرئتين</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>ين الكبد</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>ين الطحال</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>ين الكليتين</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>ين التامور</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>يانغ الأمعاء الدقيقة</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>يانغ الأمعاء الغليظة</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>يانغ المرارة</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>يانغ المعدة</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>يانغ المسخن الثلاثي</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>يانغ المثانة</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>كافا</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>C5</source>
        <translation>C5</translation>
    </message>
    <message>
        <source>C6</source>
        <translation>C6</translation>
    </message>
    <message>
        <source>C7</source>
        <translation>C7</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>T5</source>
        <translation>T5</translation>
    </message>
    <message>
        <source>T6</source>
        <translation>T6</translation>
    </message>
    <message>
        <source>T7</source>
        <translation>T7</translation>
    </message>
    <message>
        <source>T8</source>
        <translation>T8</translation>
    </message>
    <message>
        <source>T9</source>
        <translation>T9</translation>
    </message>
    <message>
        <source>T10</source>
        <translation>T10</translation>
    </message>
    <message>
        <source>T11</source>
        <translation>T11</translation>
    </message>
    <message>
        <source>T12</source>
        <translation>T12</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>L4</source>
        <translation>L4</translation>
    </message>
    <message>
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>العصعص</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>القاطعة الأولى (العلوية اليمنى، المركزية)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>القاطعة الثانية (العلوية اليمنى، الجانبية)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>الناب (العلوي الأيمن)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>الضاحك الأول (العلوي الأيمن)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>الضاحك الثاني (العلوي الأيمن)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>الرحى الأولى (العلوية اليمنى)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>الرحى الثانية (العلوية اليمنى)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>الرحى الثالثة (ضرس العقل)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>القاطعة الأولى (العلوية اليسرى، المركزية)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>القاطعة الأولى (العلوية اليسرى، الجانبية)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>الناب</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>الضاحك الأول (العلوي الأيسر)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>الضاحك الثاني (العلوي الأيسر)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>الرحى الأولى (العلوية اليسرى)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>الرحى الثانية (العلوية اليسرى)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>القاطعة (السفلية اليسرى، المركزية)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>القاطعة (السفلية اليسرى، الجانبية)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>الناب (السفلي الأيسر)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>الضاحك الأول (السفلي الأيسر)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>الضاحك الثاني (السفلي الأيسر)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>الرحى الأولى (السفلية اليسرى)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>الرحى الثانية (السفلية اليسرى)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>القاطعة (السفلية اليمنى، المركزية)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>القاطعة الثانية (السفلية اليمنى، الجانبية)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>الناب (السفلي الأيمن)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>الضاحك الأول (السفلي الأيمن)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>الضاحك الثاني (السفلي الأيمن)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>الرحى الأولى (السفلية اليمنى)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>الرحى الثانية (السفلية اليمنى)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>ين القلب</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>العنصر: النار</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>القشرة الدماغية</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>منطقة تحت المهاد والغدة النخامية</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>الأعضاء الخضرية</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>التعرّق، إدراك الروائح</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>أقصى نشاط 11-13 س، أدنى نشاط 23-1 س</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>القلب يحكم الدم والأوعية ويأوي العقل.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>اختلالات جسدية: خفقان، ألم في الصدر، ضعف الدورة الدموية، نوم مضطرب، تعرّق مفرط.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>اختلالات عاطفية: قلق، هياج، قلة الفرح، صعوبة التعبير عن المشاعر.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>في حالة التوازن: فرح، دفء، صفاء التفكير، انفتاح على الآخرين.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>ين الرئتين</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>العنصر: المعدن</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>دوران السوائل والطاقة</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>التخلص من السموم الداخلية والمخاط الزائد عبر الرئتين والجلد</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>التحكم في حالة الجلد والشعر</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>تحكم جزئي في الجهاز العصبي اللاودي</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>أقصى نشاط 3-5 س، أدنى نشاط 15-17 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>اختلالات جسدية: سعال، ضيق تنفس، نزلات برد متكررة، جفاف الجلد، ضعف الصوت.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>اختلالات عاطفية: أسى، حزن، تعلّق بالماضي.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>في حالة التوازن: انفتاح، تقبّل، القدرة على التخلّي.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>ين الكبد</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>العنصر: الخشب</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>الأيض والتجدد</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>الحفاظ على توازن طاقة الجسم</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>تنظيم تدفق الدم وفق النشاط الفسيولوجي</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>حالة أوتار المفاصل وأربطتها</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>تحكم جزئي في العينين والأجزاء تحت القشرية من الدماغ</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>أقصى نشاط 1-3 س، أدنى نشاط 13-15 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>اختلالات جسدية: صداع، توتر العضلات والأوتار، إجهاد العينين، اضطرابات هضمية.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>اختلالات عاطفية: غضب، سرعة انفعال، إحباط.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>في حالة التوازن: صبر، تخطيط، لطف، مرونة.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>ين الطحال</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>العنصر: الأرض</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>الهضم وامتصاص الأمعاء للمغذيات</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>توزيع الطاقة (المستمدة من الطعام)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>نقل السوائل</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>حالة الدم والعضلات</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>الهرمونات البنائية</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>أقصى نشاط 9-11 س، أدنى نشاط 21-23 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>اختلالات جسدية: ضعف الشهية، انتفاخ، تعب، ضعف العضلات، سهولة ظهور الكدمات.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>اختلالات عاطفية: قلق، فرط التفكير، الشك في الذات.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>في حالة التوازن: ثبات، رعاية الآخرين، تركيز واضح.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>ين الكليتين</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>العنصر: الماء</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>الوظائف البولية التناسلية</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>حالة العظام والنسيج العصبي</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>الوظائف التناسلية</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>يقابل المسار الأيسر أساسًا الجهاز البولي التناسلي، والأيمن الجهازين التناسلي والهرموني</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>أقصى نشاط 17-19 س، أدنى نشاط 5-7 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>اختلالات جسدية: ألم أسفل الظهر، برودة الأطراف، كثرة التبول، ضعف التحمل.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>اختلالات عاطفية: خوف، انعدام الأمان، ضعف الإرادة.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>في حالة التوازن: شجاعة، عزيمة، قوة هادئة.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>ين التامور</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>تأثير تنظيمي في الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>العمليات البنائية</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>حالة الأوعية</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>أقصى نشاط 19-21 س، أدنى نشاط 7-9 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>اختلالات جسدية: ضيق في الصدر، نبض غير منتظم، مشكلات في الدورة الدموية.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>اختلالات عاطفية: هشاشة، صعوبة الثقة، تحفّظ في العلاقات.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>في حالة التوازن: علاقات دافئة، حدود صحية، أمان عاطفي.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>يانغ الأمعاء الدقيقة</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>الهضم في الاثني عشر والأمعاء الدقيقة</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>امتصاص الأمعاء للماء</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>وظائف الجهاز الودي</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>أقصى نشاط 13-15 س، أدنى نشاط 1-3 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>اختلالات جسدية: ألم في البطن، ضعف الامتصاص، توتر الكتفين والرقبة.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>اختلالات عاطفية: ارتباك، صعوبة التمييز بين المهم وغير المهم.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>في حالة التوازن: حكم واضح، تمييز جيد.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>يانغ الأمعاء الغليظة</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>ضمان التخلص من فضلات الطعام والسموم الداخلية والمخاط الزائد عبر الأمعاء الغليظة</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>المشاركة في عمل الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>أقصى نشاط 5-7 س، أدنى نشاط 17-19 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>اختلالات جسدية: إمساك أو براز رخو، مشكلات جلدية، احتقان الجيوب الأنفية.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>اختلالات عاطفية: جمود، تمسّك، صعوبة التخلّي.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>في حالة التوازن: تحرّر، تجدد، حسّ بالنظام.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>يانغ المرارة</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>وظائف المرارة</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>تحكم جزئي في الأجزاء تحت القشرية من الدماغ</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>أقصى نشاط 23-1 س، أدنى نشاط 11-13 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>اختلالات جسدية: صداع جانبي، ضعف هضم الدهون، تيبّس الوركين والمفاصل.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>اختلالات عاطفية: تردد، استياء، خجل.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>في حالة التوازن: حسم، مبادرة، حكم سليم.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>يانغ المعدة</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>وظائف المعدة</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>أيض النسيج الضام</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>أقصى نشاط 7-9 س، أدنى نشاط 19-21 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>اختلالات جسدية: حرقة المعدة، غثيان، شهية غير منتظمة، ثقل بعد الوجبات.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>اختلالات عاطفية: قلق، شعور بانعدام الدعم، تململ.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>في حالة التوازن: قناعة، موثوقية، موقف راعٍ.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>يانغ المسخن الثلاثي</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>استعادة الطاقة</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>الهدم</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>مرتبط بالجهاز الهرموني</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>أقصى نشاط 21-23 س، أدنى نشاط 9-11 س</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>اختلالات جسدية: تقلبات حرارة الجسم، تورّم، اضطرابات هرمونية.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>في حالة التوازن: دفء متوازن، تكيّف جيد، انسجام بين أجزاء الجسم.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>يانغ المثانة</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>الكليتان</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>أقصى نشاط 3 م – 5 م</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>اختلالات جسدية: تيبّس الظهر والرقبة، مشكلات بولية، صداع في مؤخرة الرأس.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>اختلالات عاطفية: خوف، نفاد صبر، غيرة.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>في حالة التوازن: تحمّل، هدوء، طاقة مستقرة.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>التحكم:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>المعلومات</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>حجم الصفحة</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>أرقام الصفحات</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>إظهار أرقام الصفحات</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>الموضع الرأسي</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>الموضع الأفقي</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>الرأس والتذييل</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>التذييل</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 بوصة)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 بوصة</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>صور JPEG (*.jpg *jpeg)
صور PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل فحص الطاقة</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعلمات)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(تحليل فحص الطاقة)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>ين يانغ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>يرجى تحديد خيار واحد على الأقل</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>ين يانغ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>مرحبًا بك في %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>القائمة فارغة</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>يتعذّر تحميل نوافذ البرنامج (%1). يرجى إعادة تثبيت البرنامج.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;عام&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;اسم الملف&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الإنشاء&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ التعديل&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;معلومات المستخدم&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;الاسم&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;الجنس&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الميلاد&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;إضافة ملاحظة&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation>لا توجد مساحة كافية على القرص</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>يحتاج %1 إلى مساحة خالية إضافية. يرجى تحرير مساحة على القرص بحذف الملفات القديمة أو غير الضرورية.

المساحة الخالية %2 (%3)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>ملفات Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>إغلاق دون حفظ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>لم يُثبَّت أي برنامج تحديث.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>برنامج التحديث %1 غير موجود أو لا يمكن تشغيله.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>تعذّر بدء برنامج التحديث %1: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>اختيار...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>الجهاز متصل</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>جارٍ الاتصال بالمضيف</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>تم إنشاء الاتصال البعيد</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>تم إغلاق الاتصال البعيد</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>خطأ في الاتصال: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>قراءة البايتات... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>كتابة البايتات... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>تعيين معلمات معالجة الصورة...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>انتهى التنزيل بعد %1 من %2 بايت.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_ar.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_ar.html</translation>
    </message>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>vantra_energy_full.html</source>
        <translation>vantra_energy_full.html</translation>
    </message>
    <message>
        <source>vantra_compare.html</source>
        <translation>vantra_compare.html</translation>
    </message>
    <message>
        <source>vantra_report.html</source>
        <translation>vantra_report.html</translation>
    </message>
    <message>
        <source>nutri_report.html</source>
        <translation>nutri_report.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Keep ratio</source>
        <translation>الحفاظ على النسبة</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>تغيير حجم الصورة</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>ارتفاع الصورة</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>ي</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>م</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>كل ثانية</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>كل %1 ثانية</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>يتعذّر إنشاء التجربة على الخادم، يرجى الاتصال بالمسؤول.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صالحة. يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم.
يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>تغيّر حجم صورة الجهاز: ينتهي فيديو هذا التسجيل هنا.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>لم يُسجَّل شيء: انتهى التسجيل قبل أول عينة، بينما كان تقييم الخلفية لا يزال جاريًا.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>لم يقبل الخادم التسجيل: %1 تم الاحتفاظ بالتسجيل كفحص دون اتصال، ويمكن رفعه لاحقًا.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>بيانات التجربة غير صحيحة ولا يمكن حسابها.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>رفضه الخادم (رمز الخطأ %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>لم يقبل الخادم التسجيل الأخير: %1 تم الاحتفاظ به كفحص دون اتصال، ويمكن رفعه لاحقًا.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>اختر من القائمة:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>الجهاز المحدد:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>يرجى اختيار جهاز مناسب</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>أدخل اسم المجلد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>يرجى اختيار مجلد صالح</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>النور</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>أيقونات كبيرة في شريط الأدوات</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملوّن</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>عرض مبسّط</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>المنحنيات</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>معلمات المنحنيات</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>التدريج</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>إظهار الثواني</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>إظهار النقاط</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>التبويبات الرئيسية</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>تبويبات المقارنة</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>لون العلامات</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>لون التحديد</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>مشاركة الصورة</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>خطأ في المشاركة.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>تعذّر حفظ الملف %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>نموذج المحرر الصغير</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>اختيار الخط</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>العلوي</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>السفلي</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>النطاق الزمني:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>المعلمة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>تحجيم تلقائي</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>الدورة الفكرية</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>يجب أن يكون عنوان قائمة التحديثات https (يُسمح بـ http العادي على هذا الحاسوب فقط)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>تعذّر تثبيت الإصدار الجديد تلقائيًا.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>يمكنك تنزيله من %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>لا يوجد عنوان لقائمة التحديثات</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>لم يُرفع</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>جارٍ الرفع...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>تم الرفع</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>التجارب دون اتصال</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>خطأ في تحميل الملف %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صالحة. يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، يرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>بيانات التجربة غير صحيحة ولا يمكن حسابها.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف التجربة؟</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>خطأ في حفظ الملف %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>فحص كامل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>فحص الإجهاد</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل فحص الطاقة</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>القائمة فارغة</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>إجمالي عدد الملفات 100 / الحجم 400 MB / المساحة الخالية 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>تصدير الإطارات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>يرجى الانتظار أثناء تصدير الإطارات</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>إجمالي عدد الملفات: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>المساحة الخالية: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>اختر مجلدًا لحفظ الفيديو</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>تعذّر حفظ مقاطع الفيديو هذه في «%1»:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>هل تريد حذف الملف؟</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>تعذّر حذف مقاطع الفيديو هذه:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>خطأ في تصدير إطارات الملف «%1»</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>تعذّر تصدير الإطارات لمقاطع الفيديو التالية:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>تتعذّر قراءة ملف الفحص %1.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>لا يمكن عرض فحوص من هذا النوع بعد.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>لا يمكن عرض الفحص الموجود في %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>ملفات %1 (*.kvx);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>تعذّر حفظ الملف %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>عرض الإصبع</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>خط التساوي</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>المعلومات</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>إظهار القطاعات</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة (C)، ×10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضوضاء الداخلية</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>الضوضاء الداخلية، %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معلمات الطيف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>طاقة التفريغ</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>مستوى القدرة</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>التقديم</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>كل القطاعات</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>حفظ صورة الإصبع</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;المساحة&lt;/b&gt; - كمية كمّات الضوء التي يولدها الشخص بوحدات الحاسوب (البكسلات).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;المساحة (C)&lt;/b&gt; - نسبة مساحة توهج الصورة LUMI إلى مساحة توهج أسطوانة المعايرة (للقطاع أو للصورة كاملة).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;المساحة المعيارية &lt;/b&gt;- نسبة مساحة الصورة LUMI إلى مساحة الشكل البيضاوي الداخلي.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;الشدة&lt;/b&gt; - متوسط طاقة انبعاث الضوء بوحدات الحاسوب.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;الضوضاء الداخلية&lt;/b&gt; - كمية الضوء داخل المحيط الداخلي للصورة LUMI، وهي سمة لنشاط الجسم.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;الطاقة&lt;/b&gt; - طاقة الضوء بوحدة 10&lt;sup&gt;-2&lt;/sup&gt; جول.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;الطاقة (C)&lt;/b&gt; - الطاقة مصحّحة وفق الحجم الزاوي للقطاعات.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (معامل الإنتروبيا)&lt;/b&gt; - نسبة المحيط الخارجي للصورة LUMI إلى المحيط الداخلي.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC (معامل الشكل)&lt;/b&gt; - يُحسب وفق الصيغة: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S، حيث L طول المحيط الخارجي للصورة LUMI وS مساحة الصورة LUMI.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>معايير المعلمات المحسوبة للقطاع أو للصورة كاملة.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>مرتفع نسبيًا</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(الإصبع %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>بحث للأمام</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>بحث للخلف</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>كلمات كاملة</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>المروحة تعمل</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>مهلة المروحة</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>مستوى الأسود [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>الكسب [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>طاقة التفريغ [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>التردد، x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>مستوى القدرة [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>مستوى القدرة</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>التقديم</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>الكابل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>المروحة تعمل</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>مهلة المروحة</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>القص الأيسر</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>إضافة شخص</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>تحرير الشخص</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>هل تريد حذف العلامة؟</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>جول (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>جول (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>الطاقة %1 جول (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>الطاقة %1 جول (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>تحرير العلامة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>اليدين</translation>
    </message>
    <message>
        <source>left</source>
        <translation>اليد اليسرى</translation>
    </message>
    <message>
        <source>right</source>
        <translation>اليد اليمنى</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>يرجى التحقق من الموضع الرأسي للخط الأزرق لهذه الأصابع: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>جزء من توهج الإصبع مقطوع! يرجى تقريب هذه الأصابع من مركز إطار الصورة: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>يرجى التحقق من أن كلا الإصبعين في الموضع الصحيح: أحجام الصور مختلفة جدًا.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>يرجى التحقق من أن هذين الإصبعين مضغوطان بقوة متساوية وفي الموضع الصحيح: %1 و%2. أحجام الصور مختلفة جدًا.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>يرجى التحقق من الضغط ومن الوضع الصحيح لأصابع %1 على القطب الكهربائي. يجب ألا يكون القطع الناقص المرسوم داخل الإبهام أصغر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>يرجى التحقق من الضغط ومن الوضع الصحيح للسبابة والوسطى والبنصر في %1 على القطب الكهربائي. يجب أن تكون أحجام القطوع الناقصة المرسومة متساوية تقريبًا.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>يرجى التحقق من الضغط ومن الوضع الصحيح لأصابع %1 على القطب الكهربائي. يجب ألا يكون القطع الناقص المرسوم داخل الخنصر أكبر منه في الأصابع الأخرى.</translation>
    </message>
</context>
</TS>
