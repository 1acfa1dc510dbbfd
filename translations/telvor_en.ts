<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccessibleArea</name>
    <message>
        <source>Bod %1: %2, %3</source>
        <translation>Point %1: %2, %3</translation>
    </message>
    <message>
        <source>Kresliaca plocha</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Ziadna krivka</source>
        <translation>No curve</translation>
    </message>
    <message>
        <source>Krivka: %1</source>
        <translation>Curve: %1</translation>
    </message>
    <message>
        <source>Bod %1 zmazany</source>
        <translation>Point %1 deleted</translation>
    </message>
    <message>
        <source>Bod %1 pridany: %2</source>
        <translation>Point %1 added: %2</translation>
    </message>
    <message>
        <source>Bod %1 presunuty: %2</source>
        <translation>Point %1 moved: %2</translation>
    </message>
    <message>
        <source>Pocet bodov: %1</source>
        <translation>Number of points: %1</translation>
    </message>
    <message>
        <source>Bod nepolozeny: uz je %1 bodov</source>
        <translation>No point placed: %1 points already</translation>
    </message>
    <message>
        <source>Bod nepolozeny: prilis blizko bodu %1</source>
        <translation>No point placed: too close to point %1</translation>
    </message>
    <message>
        <source>Spat</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znova</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Spat: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Znova: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Ziadne body</source>
        <translation>No points</translation>
    </message>
    <message>
        <source>Bod %1 zdvihnuty</source>
        <translation>Point %1 picked up</translation>
    </message>
    <message>
        <source>Bod %1 polozeny: %2</source>
        <translation>Point %1 put down: %2</translation>
    </message>
    <message>
        <source>Bod %1 vrateny: %2</source>
        <translation>Point %1 put back: %2</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Lagrange</source>
        <translation>Lagrange</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>C2-Spline</source>
        <translation>C2 spline</translation>
    </message>
    <message>
        <source>Kardinal spline</source>
        <translation>Cardinal spline</translation>
    </message>
    <message>
        <source>Beta spline</source>
        <translation>Beta-spline</translation>
    </message>
    <message>
        <source>B-spline</source>
        <translation>B-spline</translation>
    </message>
    <message>
        <source>Ciastkova BK</source>
        <translation>Piecewise Bezier</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>Frame %1 of the animation has more than %2 colours, more than a GIF frame can hold</source>
        <translation>Frame %1 of the animation has more than %2 colours, more than a GIF frame can hold</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>it is larger than 1 MiB</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>no JSON at line %1 (%2)</source>
        <translation>no JSON at line %1 (%2)</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>no JSON object</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not &quot;telvor-points&quot;</source>
        <translation>&quot;format&quot; is not &quot;telvor-points&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is not 1</source>
        <translation>&quot;version&quot; is not 1</translation>
    </message>
    <message>
        <source>points[%1] is not two whole numbers</source>
        <translation>points[%1] is not two whole numbers</translation>
    </message>
    <message>
        <source>points[%1] lies outside -1000000..1000000</source>
        <translation>points[%1] lies outside -1000000..1000000</translation>
    </message>
    <message>
        <source>&quot;points&quot; is not a list of points</source>
        <translation>&quot;points&quot; is not a list of points</translation>
    </message>
    <message>
        <source>more than 41 points</source>
        <translation>more than 41 points</translation>
    </message>
    <message>
        <source>&quot;curve&quot; is not the name of a curve</source>
        <translation>&quot;curve&quot; is not the name of a curve</translation>
    </message>
    <message>
        <source>unknown curve %1</source>
        <translation>unknown curve %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 is not a text</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 is not true or false</translation>
    </message>
    <message>
        <source>Cannot read points from %1: %2</source>
        <translation>Cannot read points from %1: %2</translation>
    </message>
    <message>
        <source>Cannot write points to %1: %2 is no UTF-8 text</source>
        <translation>Cannot write points to %1: %2 is no UTF-8 text</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>Invalid variant type conversion</source>
        <translation>The text is not a number</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Degree must be a whole number from 0 to 40</source>
        <translation>Degree must be a whole number from 0 to 40</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Cannot create file %1: %2</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>no space is left on the device</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>permission is denied</source>
        <translation>permission is denied</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>there is no such file or folder</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>a part of the path is no folder</source>
        <translation>a part of the path is no folder</translation>
    </message>
    <message>
        <source>the file exists already</source>
        <translation>the file exists already</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>too many symbolic links lead to it</source>
        <translation>too many symbolic links lead to it</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>an input or output error occurred</source>
        <translation>an input or output error occurred</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>the name is not valid there</source>
        <translation>the name is not valid there</translation>
    </message>
    <message>
        <source>the file is busy</source>
        <translation>the file is busy</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>zle cislo</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>zly stupen</source>
        <translation>wrong degree</translation>
    </message>
    <message>
        <source>delenie nulou</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>pretecenie</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>neplatna operacia</source>
        <translation>invalid operation</translation>
    </message>
    <message>
        <source>ziadna krivka</source>
        <translation>no curve chosen</translation>
    </message>
    <message>
        <source>malo bodov</source>
        <translation>too few points</translation>
    </message>
    <message>
        <source>rovnake x</source>
        <translation>two points share x</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>Bazove funkcie</source>
        <translation>Basis functions</translation>
    </message>
    <message>
        <source>cely rozsah</source>
        <translation>whole range</translation>
    </message>
    <message>
        <source>usek</source>
        <translation>piece</translation>
    </message>
    <message>
        <source>orezane</source>
        <translation>clipped</translation>
    </message>
    <message>
        <source>Konstrukcia</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>dotycnica v spoji zanika</source>
        <translation>the tangent vanishes at the joint</translation>
    </message>
    <message>
        <source>medzera</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>Dlzka krivky</source>
        <translation>Arc length</translation>
    </message>
    <message>
        <source>Spoje: ziadne, krivka je jeden polynom</source>
        <translation>Joints: none, the curve is one polynomial</translation>
    </message>
    <message>
        <source>Spojitost v spojoch</source>
        <translation>Continuity at the joints</translation>
    </message>
    <message>
        <source>spoj</source>
        <translation>joint</translation>
    </message>
    <message>
        <source>Krivost v t</source>
        <translation>Curvature at t</translation>
    </message>
    <message>
        <source>neurcena, rychlost je 0</source>
        <translation>undefined, the speed is 0</translation>
    </message>
    <message>
        <source>nekonecny</source>
        <translation>infinite</translation>
    </message>
    <message>
        <source>polomer</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>Rozbor</source>
        <translation>Analysis</translation>
    </message>
</context>
<context>
    <name>telvor::AnalysisWordsView</name>
    <message>
        <source>Vysledky rozboru</source>
        <translation>Analysis results</translation>
    </message>
    <message>
        <source>Dlzka, spojitost v spojoch a krivost v t v slovach, riadok po riadku (sipky hore a dole).</source>
        <translation>Length, continuity at the joints and curvature at t in words, line by line (arrow keys up and down).</translation>
    </message>
</context>
<context>
    <name>telvor::ExportAnimationDialog</name>
    <message>
        <source>Exportuj animaciu</source>
        <translation>Export animation</translation>
    </message>
    <message>
        <source>GIF (*.gif)</source>
        <translation>GIF (*.gif)</translation>
    </message>
    <message>
        <source>Snimka k ukazuje konstrukciu pri t = k * pocet usekov / (pocet snimok - 1),
zaokruhlenom na stotiny.</source>
        <translation>Frame k shows the construction at t = k * number of pieces / (number of frames - 1),
rounded to hundredths.</translation>
    </message>
    <message>
        <source>Pocet snimok:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Podla rychlosti prehravania v okne Ucebne pohlady; posledna snimka trva aspon 1 s.</source>
        <translation>From the playing speed in the Teaching views window; the last frame shows for at least 1 s.</translation>
    </message>
    <message>
        <source>Trvanie snimky:</source>
        <translation>Frame shows for:</translation>
    </message>
</context>
<context>
    <name>telvor::ExportPictureDialog</name>
    <message>
        <source>Exportuj obrazok</source>
        <translation>Export picture</translation>
    </message>
</context>
<context>
    <name>telvor::PanelPartView</name>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Graf bazovych funkcii</source>
        <translation>Plot of the basis functions</translation>
    </message>
</context>
<context>
    <name>telvor::PointsDialog</name>
    <message>
        <source>Body Telvor2000 (*.tvr)</source>
        <translation>Telvor2000 points (*.tvr)</translation>
    </message>
    <message>
        <source>Vsetky subory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Otvor body</source>
        <translation>Open points</translation>
    </message>
    <message>
        <source>Uloz body</source>
        <translation>Save points</translation>
    </message>
</context>
<context>
    <name>telvor::PointsWindow</name>
    <message>
        <source>Body</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Suradnice bodov: napiste cislo do stlpca x alebo y a stlacte Enter.
Bod moze lezat aj mimo plochy, od %1 do %2.</source>
        <translation>The coordinates of the points: type a number into column x or y and press Enter.
A point may also lie outside the area, from %1 to %2.</translation>
    </message>
    <message>
        <source>Bod</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Zavriet</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie je cele cislo od %2 do %3; bod ostal, kde bol.</source>
        <translation>“%1” is not a whole number from %2 to %3; the point stayed where it was.</translation>
    </message>
</context>
<context>
    <name>telvor::TTelvor</name>
    <message>
        <source>%1 &quot;%2&quot; is not a number.</source>
        <translation>%1 “%2” is not a number.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Telvor2000 project by Dravnik.</source>
        <translation>Telvor2000 project by Dravnik.</translation>
    </message>
    <message>
        <source>Stupen:</source>
        <translation>Degree:</translation>
    </message>
    <message>
        <source>Alfa,Beta1:</source>
        <translation>Alpha,Beta1:</translation>
    </message>
    <message>
        <source>Beta2:</source>
        <translation>Beta2:</translation>
    </message>
    <message>
        <source>Lomena ciara</source>
        <translation>Control polygon</translation>
    </message>
    <message>
        <source>Riadiace body</source>
        <translation>Control points</translation>
    </message>
    <message>
        <source>Vymazanie</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Vykreslovanie</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Krivka</source>
        <translation>&amp;Curve</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Podla systemu</source>
        <translation>System &amp;default</translation>
    </message>
    <message>
        <source>Telvor 2000</source>
        <translation>Telvor 2000</translation>
    </message>
    <message>
        <source>&amp;Subor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Rese&amp;t</translation>
    </message>
    <message>
        <source>&amp;Otvor body...</source>
        <translation>&amp;Open points...</translation>
    </message>
    <message>
        <source>&amp;Uloz body...</source>
        <translation>&amp;Save points...</translation>
    </message>
    <message>
        <source>&amp;Spat</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Znova</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Uloz o&amp;brazok</source>
        <translation>Save &amp;picture</translation>
    </message>
    <message>
        <source>&amp;Exportuj obrazok...</source>
        <translation>&amp;Export picture...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Body...</source>
        <translation>&amp;Points...</translation>
    </message>
    <message>
        <source>Body nie su ulozene. Ulozit ich?</source>
        <translation>The points are not saved. Save them?</translation>
    </message>
    <message>
        <source>%1[*] - Telvor2000</source>
        <translation>%1[*] - Telvor2000</translation>
    </message>
    <message>
        <source>&amp;Zobrazenie</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Ucebne pohlady...</source>
        <translation>&amp;Teaching views...</translation>
    </message>
    <message>
        <source>Exportuj &amp;animaciu...</source>
        <translation>Export &amp;animation...</translation>
    </message>
    <message>
        <source>Okno, ktore sa neukoncilo riadne, zanechalo neulozene body. Obnovit ich?</source>
        <translation>A window that did not close properly left unsaved points. Restore them?</translation>
    </message>
    <message>
        <source>&quot;Teraz nie&quot; ich ponecha na dalsie spustenie, &quot;Zahodit&quot; ich natrvalo vymaze.</source>
        <translation>“Not now” keeps them for the next start; “Discard” deletes them for good.</translation>
    </message>
    <message>
        <source>&amp;Obnovit</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Teraz nie</source>
        <translation>&amp;Not now</translation>
    </message>
    <message>
        <source>&amp;Zahodit</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Ciastkova BK potrebuje aspon %1 body.</source>
        <translation>Piecewise Bezier needs at least %1 points.</translation>
    </message>
</context>
<context>
    <name>telvor::TeachingViewsWindow</name>
    <message>
        <source>Ucebne pohlady</source>
        <translation>Teaching views</translation>
    </message>
    <message>
        <source>Zavriet</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zavrie okno a vypne vsetky pohlady</source>
        <translation>Closes the window and turns every view off</translation>
    </message>
    <message>
        <source>Porovnanie</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Konstrukcia v bode t</source>
        <translation>Construction at t</translation>
    </message>
    <message>
        <source>Ako vznika bod krivky pri parametri t (fialovy bod; pri t = k/100 je to presne riadok k tabulky).
t ide po 0,01, kazdy usek krivky je jedna jednotka.
Bezier: urovne de Casteljauovho algoritmu. B-spline: de Boorove urovne useku, ktory obsahuje t
(usek je podfarbeny). Ciastkova BK: riadiace siete vsetkych usekov a urovne useku s t.
Kardinal a Beta spline: styri body useku a ich vahy pri t. C2-Spline: usek, derivacie
v jeho koncoch (tretina dlzky) a dotycnica. Lagrange: stlpce nad uzlami su hodnoty
bazovych polynomov L_j(x) pri x bodu t (40 bodov = 1, od ciary pri spodnom okraji).
Newton: cleny a_i(x - x_0)...(x - x_(i-1)) pridavane po zvislici pri x; ciarky su hodnoty
polynomov cez body 0..i, posledna je bod krivky.</source>
        <translation>How the point of the curve at the parameter t comes about (the purple dot; at t = k/100 it is
exactly row k of the table). t moves in steps of 0.01, each piece of the curve is one unit.
Bezier: the levels of de Casteljau&apos;s algorithm. B-spline: de Boor&apos;s levels of the piece that holds t
(the piece is shaded). Piecewise Bezier: the control nets of all pieces and the levels of the piece
with t. Cardinal spline and Beta-spline: the four points of the piece and their weights at t.
C2 spline: the piece, the derivatives at its ends (a third of their length) and the tangent.
Lagrange: the bars over the nodes are the values of the basis polynomials L_j(x) at the x of t
(40 pixels = 1, from the line near the bottom edge). Newton: the terms a_i(x - x_0)...(x - x_(i-1))
added up along the vertical at x; the ticks are the values of the polynomials through the points
0..i, the last one is the point of the curve.</translation>
    </message>
    <message>
        <source>Konstrukcia</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Parametre</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Posuvniky pisu cisla do poli Alfa,Beta1, Beta2 a Stupen a krivka sa prekresluje uz pocas tahania.
Cislo napisane do pola mimo rozsahu posuvnika v poli ostava.
Bazove funkcie: vahy bodov v bode krivky, pre Bezier, B-spline, Lagrange a Newton cez cely rozsah
(Newton ma tie iste L_j(x) ako Lagrange), inak cez jeden usek: kardinal a Beta spline styri body
useku (farby ako v konstrukcii), Ciastkova BK kubicke Bernsteinove polynomy, C2-Spline
Hermitove funkcie koncovych bodov a derivacii. Ciary su hodnoty 0 a 1, fialova ciara je t.</source>
        <translation>The sliders write numbers into the fields Alpha,Beta1, Beta2 and Degree, and the curve is redrawn
while they are dragged. A number typed into a field beyond the slider&apos;s range stays in the field.
Basis functions: the weights of the points at a point of the curve; for Bezier, B-spline, Lagrange
and Newton over the whole range (cely rozsah; Newton has the same L_j(x) as Lagrange), otherwise
over one piece (jeden usek): for the cardinal spline and the Beta-spline the four points of the piece
(coloured as in the construction), for piecewise Bezier the cubic Bernstein polynomials, for the
C2 spline the Hermite functions of the end points and derivatives. The lines are the values 0 and 1,
the purple line is t.</translation>
    </message>
    <message>
        <source>Alfa,Beta1:</source>
        <translation>Alpha,Beta1:</translation>
    </message>
    <message>
        <source>Beta2:</source>
        <translation>Beta2:</translation>
    </message>
    <message>
        <source>Stupen:</source>
        <translation>Degree:</translation>
    </message>
    <message>
        <source>Bazove funkcie</source>
        <translation>Basis functions</translation>
    </message>
    <message>
        <source>Opakovat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Na konci krivky zacne znova od t = 0.</source>
        <translation>At the end of the curve it starts again from t = 0.</translation>
    </message>
    <message>
        <source> krokov/s</source>
        <translation> steps/s</translation>
    </message>
    <message>
        <source>Kolko krokov t po 0,01 urobi za sekundu.</source>
        <translation>How many steps of 0.01 t takes a second.</translation>
    </message>
    <message>
        <source>Rychlost:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Prehrat</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zaskrtnute krivky sa kreslia pod obrazok, kazda vo svojej farbe, z tych istych bodov a poli.
Krivka, ktorej tlacidlo je stlacene, ostava modra. Legenda pod polickami povie, preco
niektora chyba: rovnake x, zle cislo, zly stupen, malo bodov, mimo rozsahu (body mimo
64-bitoveho rozsahu), pretecenie, delenie nulou, neplatna operacia.</source>
        <translation>The checked curves are drawn under the picture, each in its colour, from the same points and fields.
The curve whose button is down stays blue. The legend under the boxes says why one is missing:
two points share x, not a number, wrong degree, too few points, out of range (points beyond
the 64-bit range), overflow, division by zero, invalid operation.</translation>
    </message>
    <message>
        <source>, usek %1 z %2</source>
        <translation>, piece %1 of %2</translation>
    </message>
    <message>
        <source>Rozbor</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Co odlisuje konstrukcie: ako sa krivka ohyba, ako su spojene jej useky a aka je dlha.
Slova rozboru su v zozname pod polickami; co sa neda urcit, zoznam povie aj preco.</source>
        <translation>What tells the constructions apart: how the curve bends, how its pieces join and how long it is.
The analysis&apos;s words are in the list under the boxes; where something cannot be found, the list says why.</translation>
    </message>
    <message>
        <source>Hreben krivosti</source>
        <translation>Curvature comb</translation>
    </message>
    <message>
        <source>Na kazdej vzorke krivky zub kolmo na krivku, dlhy podla krivosti: kde sa krivka ohyba viac,
zub je dlhsi; kde sa ohyba na druhu stranu, zub je na druhej strane krivky.
Pri mierke 100 % ma najdlhsi zub asi 60 pixelov.</source>
        <translation>At every sample of the curve a tooth along the normal, as long as the curvature: where the curve bends more,
the tooth is longer; where it bends the other way, the tooth is on the other side of the curve.
At the scale 100% the longest tooth is about 60 pixels.</translation>
    </message>
    <message>
        <source>Spojitost v spojoch</source>
        <translation>Continuity at the joints</translation>
    </message>
    <message>
        <source>Pri kazdom spoji dvoch usekov trieda spojitosti: Ck, ked sa zhoduju derivacie az po k-tu,
Gk, ked sa zhoduje smer dotycnice (G1) a aj krivost (G2). Zoznam pod polickami ich vymenuje.</source>
        <translation>At every joint of two pieces its class of continuity: Ck where the derivatives agree up to the k-th,
Gk where the direction of the tangent (G1) and also the curvature (G2) agree. The list under the boxes names them.</translation>
    </message>
    <message>
        <source>V bode t (posuvnik t a Prehrat v skupine Konstrukcia v bode t) jednotkova dotycnica, normala
a oskulacna kruznica, ktora sa krivky dotyka najtesnejsie. Krivost a polomer su v zozname.</source>
        <translation>At t (the slider t and Play in the group Construction at t) the unit tangent, the normal
and the osculating circle, which touches the curve most closely. The curvature and the radius are in the list.</translation>
    </message>
    <message>
        <source>Dlzka krivky</source>
        <translation>Arc length</translation>
    </message>
    <message>
        <source>Dlzka celej krivky a kazdeho jej useku v pixeloch, v zozname pod polickami.</source>
        <translation>The length of the whole curve and of each of its pieces in pixels, in the list under the boxes.</translation>
    </message>
    <message>
        <source>Krivka pred tahom</source>
        <translation>Curve before the drag</translation>
    </message>
    <message>
        <source>Kym sa bod taha, svetla krivka pod obrazkom ukazuje krivku, aka bola na zaciatku tahu.</source>
        <translation>While a point is dragged, a light curve under the picture shows the curve as it was when the drag began.</translation>
    </message>
    <message>
        <source>Mierka hrebena:</source>
        <translation>Comb scale:</translation>
    </message>
    <message>
        <source>Dlzka zubov v percentach automatickej mierky (pri 100 % ma najdlhsi zub asi 60 pixelov).</source>
        <translation>The length of the teeth in percent of the automatic scale (at 100% the longest tooth is about 60 pixels).</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Posuva t po 0,01 az po koniec krivky, od zaciatku, ak t uz je na konci, a zapne konstrukciu,
ak nie je zapnuta ani oskulacna kruznica. Dalsie stlacenie zastavi.</source>
        <translation>Moves t by 0.01 to the end of the curve, from the start if t is at the end already, and turns the construction on
unless the osculating circle is on. Pressing it again stops.</translation>
    </message>
    <message>
        <source>Oskulacna kruznica v t</source>
        <translation>Osculating circle at t</translation>
    </message>
</context>
</TS>
