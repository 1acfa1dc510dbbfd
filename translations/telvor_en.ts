<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>telvor::ExportPictureDialog</name>
    <message>
        <source>Exportuj obrazok</source>
        <translation>Export picture</translation>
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
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Podla systemu</source>
        <translation>System default</translation>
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
        <source>Subor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Otvor body...</source>
        <translation>Open points...</translation>
    </message>
    <message>
        <source>Uloz body...</source>
        <translation>Save points...</translation>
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
        <source>Uloz obrazok</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Exportuj obrazok...</source>
        <translation>Export picture...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zobrazenie</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ucebne pohlady...</source>
        <translation>Teaching views...</translation>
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
        <source>Zaskrtnute krivky sa kreslia cez obrazok, kazda vo svojej farbe, z tych istych bodov a poli.
Krivka, ktorej tlacidlo je stlacene, ostava modra. Legenda v lavom hornom rohu povie, preco
niektora chyba: rovnake x, zle cislo, zly stupen, malo bodov, mimo rozsahu (body mimo
64-bitoveho rozsahu), pretecenie, delenie nulou, neplatna operacia.</source>
        <translation>The checked curves are drawn over the picture, each in its colour, from the same points and fields.
The curve whose button is down stays blue. The legend in the top left corner says why one is
missing, in the words it draws: rovnake x (two points share x), zle cislo (a field is no number),
zly stupen (a wrong degree), malo bodov (too few points), mimo rozsahu (points beyond the
64-bit range), pretecenie (overflow), delenie nulou (division by zero), neplatna operacia
(an invalid operation).</translation>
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
        <source> (usek %1, riadok %2)</source>
        <translation> (piece %1, row %2)</translation>
    </message>
</context>
</TS>
