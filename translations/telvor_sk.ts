<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AccessibleArea</name>
    <message>
        <source>Bod %1: %2, %3</source>
        <translation>Bod %1: %2, %3</translation>
    </message>
    <message>
        <source>Kresliaca plocha</source>
        <translation>Kresliaca plocha</translation>
    </message>
    <message>
        <source>Ziadna krivka</source>
        <translation>Žiadna krivka</translation>
    </message>
    <message>
        <source>Krivka: %1</source>
        <translation>Krivka: %1</translation>
    </message>
    <message>
        <source>Bod %1 zmazany</source>
        <translation>Bod %1 zmazaný</translation>
    </message>
    <message>
        <source>Bod %1 pridany: %2</source>
        <translation>Bod %1 pridaný: %2</translation>
    </message>
    <message>
        <source>Bod %1 presunuty: %2</source>
        <translation>Bod %1 presunutý: %2</translation>
    </message>
    <message>
        <source>Pocet bodov: %1</source>
        <translation>Počet bodov: %1</translation>
    </message>
    <message>
        <source>Bod nepolozeny: uz je %1 bodov</source>
        <translation>Bod nepoložený: už je %1 bodov</translation>
    </message>
    <message>
        <source>Bod nepolozeny: prilis blizko bodu %1</source>
        <translation>Bod nepoložený: príliš blízko bodu %1</translation>
    </message>
    <message>
        <source>Spat</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Znova</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Spat: %1</source>
        <translation>Späť: %1</translation>
    </message>
    <message>
        <source>Znova: %1</source>
        <translation>Znova: %1</translation>
    </message>
    <message>
        <source>Ziadne body</source>
        <translation>Žiadne body</translation>
    </message>
    <message>
        <source>Bod %1 zdvihnuty</source>
        <translation>Bod %1 zdvihnutý</translation>
    </message>
    <message>
        <source>Bod %1 polozeny: %2</source>
        <translation>Bod %1 položený: %2</translation>
    </message>
    <message>
        <source>Bod %1 vrateny: %2</source>
        <translation>Bod %1 vrátený: %2</translation>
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
        <translation>Bézier</translation>
    </message>
    <message>
        <source>C2-Spline</source>
        <translation>C2-splajn</translation>
    </message>
    <message>
        <source>Kardinal spline</source>
        <translation>Kardinálny splajn</translation>
    </message>
    <message>
        <source>Beta spline</source>
        <translation>Beta-splajn</translation>
    </message>
    <message>
        <source>B-spline</source>
        <translation>B-splajn</translation>
    </message>
    <message>
        <source>Ciastkova BK</source>
        <translation>Čiastková BK</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>Frame %1 of the animation has more than %2 colours, more than a GIF frame can hold</source>
        <translation>Snímka %1 animácie má viac ako %2 farieb, viac, než udrží snímka GIF</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>je väčší ako 1 MiB</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>taký súbor neexistuje</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>chýba povolenie na čítanie</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to priečinok</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nedá sa prečítať</translation>
    </message>
    <message>
        <source>no JSON at line %1 (%2)</source>
        <translation>na riadku %1 nie je JSON (%2)</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>nie je to objekt JSON</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not &quot;telvor-points&quot;</source>
        <translation>&quot;format&quot; nie je &quot;telvor-points&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; is not 1</source>
        <translation>&quot;version&quot; nie je 1</translation>
    </message>
    <message>
        <source>points[%1] is not two whole numbers</source>
        <translation>points[%1] nie sú dve celé čísla</translation>
    </message>
    <message>
        <source>points[%1] lies outside -1000000..1000000</source>
        <translation>points[%1] leží mimo -1000000..1000000</translation>
    </message>
    <message>
        <source>&quot;points&quot; is not a list of points</source>
        <translation>&quot;points&quot; nie je zoznam bodov</translation>
    </message>
    <message>
        <source>more than 41 points</source>
        <translation>viac ako 41 bodov</translation>
    </message>
    <message>
        <source>&quot;curve&quot; is not the name of a curve</source>
        <translation>&quot;curve&quot; nie je názov krivky</translation>
    </message>
    <message>
        <source>unknown curve %1</source>
        <translation>neznáma krivka %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 nie je text</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 nie je true ani false</translation>
    </message>
    <message>
        <source>Cannot read points from %1: %2</source>
        <translation>Body sa nedajú načítať z %1: %2</translation>
    </message>
    <message>
        <source>Cannot write points to %1: %2 is no UTF-8 text</source>
        <translation>Body sa nedajú uložiť do %1: %2 nie je text v UTF-8</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Súbor %1 sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>Invalid variant type conversion</source>
        <translation>Text nie je číslo</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operácia v pohyblivej rádovej čiarke</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Delenie nulou v pohyblivej rádovej čiarke</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Pretečenie v pohyblivej rádovej čiarke</translation>
    </message>
    <message>
        <source>Degree must be a whole number from 0 to 40</source>
        <translation>Stupeň musí byť celé číslo od 0 do 40</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nedá sa prečítať (%1)</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Súbor %1 sa nedá vytvoriť: %2</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>na zariadení nie je voľné miesto</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>diskový limit je vyčerpaný</translation>
    </message>
    <message>
        <source>permission is denied</source>
        <translation>chýba povolenie</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>taký súbor ani priečinok neexistuje</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>systém súborov je len na čítanie</translation>
    </message>
    <message>
        <source>a part of the path is no folder</source>
        <translation>časť cesty nie je priečinok</translation>
    </message>
    <message>
        <source>the file exists already</source>
        <translation>súbor už existuje</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>názov je príliš dlhý</translation>
    </message>
    <message>
        <source>too many symbolic links lead to it</source>
        <translation>vedie k nemu priveľa symbolických odkazov</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>súbor by bol príliš veľký</translation>
    </message>
    <message>
        <source>an input or output error occurred</source>
        <translation>nastala chyba vstupu alebo výstupu</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>je otvorených priveľa súborov</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>nie je dosť pamäte</translation>
    </message>
    <message>
        <source>the name is not valid there</source>
        <translation>názov tam nie je platný</translation>
    </message>
    <message>
        <source>the file is busy</source>
        <translation>súbor sa práve používa</translation>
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
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložiť všetko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Áno &amp;všetkým</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e všetkým</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>zle cislo</source>
        <translation>zlé číslo</translation>
    </message>
    <message>
        <source>zly stupen</source>
        <translation>zlý stupeň</translation>
    </message>
    <message>
        <source>delenie nulou</source>
        <translation>delenie nulou</translation>
    </message>
    <message>
        <source>pretecenie</source>
        <translation>pretečenie</translation>
    </message>
    <message>
        <source>neplatna operacia</source>
        <translation>neplatná operácia</translation>
    </message>
    <message>
        <source>ziadna krivka</source>
        <translation>žiadna krivka</translation>
    </message>
    <message>
        <source>malo bodov</source>
        <translation>málo bodov</translation>
    </message>
    <message>
        <source>rovnake x</source>
        <translation>rovnaké x</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>mimo rozsahu</translation>
    </message>
    <message>
        <source>Bazove funkcie</source>
        <translation>Bázové funkcie</translation>
    </message>
    <message>
        <source>cely rozsah</source>
        <translation>celý rozsah</translation>
    </message>
    <message>
        <source>usek</source>
        <translation>úsek</translation>
    </message>
    <message>
        <source>orezane</source>
        <translation>orezané</translation>
    </message>
    <message>
        <source>Konstrukcia</source>
        <translation>Konštrukcia</translation>
    </message>
    <message>
        <source>dotycnica v spoji zanika</source>
        <translation>dotyčnica v spoji zaniká</translation>
    </message>
    <message>
        <source>medzera</source>
        <translation>medzera</translation>
    </message>
    <message>
        <source>Dlzka krivky</source>
        <translation>Dĺžka krivky</translation>
    </message>
    <message>
        <source>Spoje: ziadne, krivka je jeden polynom</source>
        <translation>Spoje: žiadne, krivka je jeden polynóm</translation>
    </message>
    <message>
        <source>Spojitost v spojoch</source>
        <translation>Spojitosť v spojoch</translation>
    </message>
    <message>
        <source>spoj</source>
        <translation>spoj</translation>
    </message>
    <message>
        <source>Krivost v t</source>
        <translation>Krivosť v t</translation>
    </message>
    <message>
        <source>neurcena, rychlost je 0</source>
        <translation>neurčená, rýchlosť je 0</translation>
    </message>
    <message>
        <source>nekonecny</source>
        <translation>nekonečný</translation>
    </message>
    <message>
        <source>polomer</source>
        <translation>polomer</translation>
    </message>
    <message>
        <source>Rozbor</source>
        <translation>Rozbor</translation>
    </message>
</context>
<context>
    <name>telvor::AnalysisWordsView</name>
    <message>
        <source>Vysledky rozboru</source>
        <translation>Výsledky rozboru</translation>
    </message>
    <message>
        <source>Dlzka, spojitost v spojoch a krivost v t v slovach, riadok po riadku (sipky hore a dole).</source>
        <translation>Dĺžka, spojitosť v spojoch a krivosť v t v slovách, riadok po riadku (šípky hore a dole).</translation>
    </message>
</context>
<context>
    <name>telvor::ExportAnimationDialog</name>
    <message>
        <source>Exportuj animaciu</source>
        <translation>Exportuj animáciu</translation>
    </message>
    <message>
        <source>GIF (*.gif)</source>
        <translation>GIF (*.gif)</translation>
    </message>
    <message>
        <source>Snimka k ukazuje konstrukciu pri t = k * pocet usekov / (pocet snimok - 1),
zaokruhlenom na stotiny.</source>
        <translation>Snímka k ukazuje konštrukciu pri t = k * počet úsekov / (počet snímok - 1),
zaokrúhlenom na stotiny.</translation>
    </message>
    <message>
        <source>Pocet snimok:</source>
        <translation>Počet snímok:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Podla rychlosti prehravania v okne Ucebne pohlady; posledna snimka trva aspon 1 s.</source>
        <translation>Podľa rýchlosti prehrávania v okne Učebné pohľady; posledná snímka trvá aspoň 1 s.</translation>
    </message>
    <message>
        <source>Trvanie snimky:</source>
        <translation>Trvanie snímky:</translation>
    </message>
</context>
<context>
    <name>telvor::ExportPictureDialog</name>
    <message>
        <source>Exportuj obrazok</source>
        <translation>Exportuj obrázok</translation>
    </message>
</context>
<context>
    <name>telvor::PanelPartView</name>
    <message>
        <source>Legenda</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Graf bazovych funkcii</source>
        <translation>Graf bázových funkcií</translation>
    </message>
</context>
<context>
    <name>telvor::PointsDialog</name>
    <message>
        <source>Body Telvor2000 (*.tvr)</source>
        <translation>Body Telvor2000 (*.tvr)</translation>
    </message>
    <message>
        <source>Vsetky subory (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Otvor body</source>
        <translation>Otvor body</translation>
    </message>
    <message>
        <source>Uloz body</source>
        <translation>Ulož body</translation>
    </message>
</context>
<context>
    <name>telvor::PointsWindow</name>
    <message>
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Suradnice bodov: napiste cislo do stlpca x alebo y a stlacte Enter.
Bod moze lezat aj mimo plochy, od %1 do %2.</source>
        <translation>Súradnice bodov: napíšte číslo do stĺpca x alebo y a stlačte Enter.
Bod môže ležať aj mimo plochy, od %1 do %2.</translation>
    </message>
    <message>
        <source>Bod</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>Zavriet</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie je cele cislo od %2 do %3; bod ostal, kde bol.</source>
        <translation>„%1“ nie je celé číslo od %2 do %3; bod ostal, kde bol.</translation>
    </message>
</context>
<context>
    <name>telvor::TTelvor</name>
    <message>
        <source>%1 &quot;%2&quot; is not a number.</source>
        <translation>%1 „%2“ nie je číslo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácia</translation>
    </message>
    <message>
        <source>Telvor2000 project by Dravnik.</source>
        <translation>Projekt Telvor2000, autor Dravnik.</translation>
    </message>
    <message>
        <source>Stupen:</source>
        <translation>Stupeň:</translation>
    </message>
    <message>
        <source>Alfa,Beta1:</source>
        <translation>Alfa,Beta1:</translation>
    </message>
    <message>
        <source>Beta2:</source>
        <translation>Beta2:</translation>
    </message>
    <message>
        <source>Lomena ciara</source>
        <translation>Lomená čiara</translation>
    </message>
    <message>
        <source>Riadiace body</source>
        <translation>Riadiace body</translation>
    </message>
    <message>
        <source>Vymazanie</source>
        <translation>Vymazanie</translation>
    </message>
    <message>
        <source>Vykreslovanie</source>
        <translation>Vykresľovanie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>&amp;Krivka</source>
        <translation>&amp;Krivka</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Podla systemu</source>
        <translation>&amp;Podľa systému</translation>
    </message>
    <message>
        <source>Telvor 2000</source>
        <translation>Telvor 2000</translation>
    </message>
    <message>
        <source>&amp;Subor</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Otvor body...</source>
        <translation>&amp;Otvor body...</translation>
    </message>
    <message>
        <source>&amp;Uloz body...</source>
        <translation>&amp;Ulož body...</translation>
    </message>
    <message>
        <source>&amp;Spat</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Znova</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>Uloz o&amp;brazok</source>
        <translation>Ulož o&amp;brázok</translation>
    </message>
    <message>
        <source>&amp;Exportuj obrazok...</source>
        <translation>&amp;Exportuj obrázok...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;O programe</translation>
    </message>
    <message>
        <source>&amp;Body...</source>
        <translation>&amp;Body...</translation>
    </message>
    <message>
        <source>Body nie su ulozene. Ulozit ich?</source>
        <translation>Body nie sú uložené. Uložiť ich?</translation>
    </message>
    <message>
        <source>%1[*] - Telvor2000</source>
        <translation>%1[*] - Telvor2000</translation>
    </message>
    <message>
        <source>&amp;Zobrazenie</source>
        <translation>&amp;Zobrazenie</translation>
    </message>
    <message>
        <source>&amp;Ucebne pohlady...</source>
        <translation>&amp;Učebné pohľady...</translation>
    </message>
    <message>
        <source>Exportuj &amp;animaciu...</source>
        <translation>Exportuj &amp;animáciu...</translation>
    </message>
    <message>
        <source>Okno, ktore sa neukoncilo riadne, zanechalo neulozene body. Obnovit ich?</source>
        <translation>Okno, ktoré sa neukončilo riadne, zanechalo neuložené body. Obnoviť ich?</translation>
    </message>
    <message>
        <source>&quot;Teraz nie&quot; ich ponecha na dalsie spustenie, &quot;Zahodit&quot; ich natrvalo vymaze.</source>
        <translation>„Teraz nie“ ich ponechá na ďalšie spustenie, „Zahodiť“ ich natrvalo vymaže.</translation>
    </message>
    <message>
        <source>&amp;Obnovit</source>
        <translation>&amp;Obnoviť</translation>
    </message>
    <message>
        <source>&amp;Teraz nie</source>
        <translation>&amp;Teraz nie</translation>
    </message>
    <message>
        <source>&amp;Zahodit</source>
        <translation>&amp;Zahodiť</translation>
    </message>
    <message>
        <source>Ciastkova BK potrebuje aspon %1 body.</source>
        <translation>Čiastková BK potrebuje aspoň %1 body.</translation>
    </message>
</context>
<context>
    <name>telvor::TeachingViewsWindow</name>
    <message>
        <source>Ucebne pohlady</source>
        <translation>Učebné pohľady</translation>
    </message>
    <message>
        <source>Zavriet</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Zavrie okno a vypne vsetky pohlady</source>
        <translation>Zavrie okno a vypne všetky pohľady</translation>
    </message>
    <message>
        <source>Porovnanie</source>
        <translation>Porovnanie</translation>
    </message>
    <message>
        <source>Konstrukcia v bode t</source>
        <translation>Konštrukcia v bode t</translation>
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
        <translation>Ako vzniká bod krivky pri parametri t (fialový bod; pri t = k/100 je to presne riadok k tabuľky).
t ide po 0,01, každý úsek krivky je jedna jednotka.
Bézier: úrovne de Casteljauovho algoritmu. B-splajn: de Boorove úrovne úseku, ktorý obsahuje t
(úsek je podfarbený). Čiastková BK: riadiace siete všetkých úsekov a úrovne úseku s t.
Kardinálny splajn a Beta-splajn: štyri body úseku a ich váhy pri t. C2-splajn: úsek, derivácie
v jeho koncoch (tretina dĺžky) a dotyčnica. Lagrange: stĺpce nad uzlami sú hodnoty
bázových polynómov L_j(x) pri x bodu t (40 bodov = 1, od čiary pri spodnom okraji).
Newton: členy a_i(x - x_0)...(x - x_(i-1)) pridávané po zvislici pri x; čiarky sú hodnoty
polynómov cez body 0..i, posledná je bod krivky.</translation>
    </message>
    <message>
        <source>Konstrukcia</source>
        <translation>Konštrukcia</translation>
    </message>
    <message>
        <source>Parametre</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Posuvniky pisu cisla do poli Alfa,Beta1, Beta2 a Stupen a krivka sa prekresluje uz pocas tahania.
Cislo napisane do pola mimo rozsahu posuvnika v poli ostava.
Bazove funkcie: vahy bodov v bode krivky, pre Bezier, B-spline, Lagrange a Newton cez cely rozsah
(Newton ma tie iste L_j(x) ako Lagrange), inak cez jeden usek: kardinal a Beta spline styri body
useku (farby ako v konstrukcii), Ciastkova BK kubicke Bernsteinove polynomy, C2-Spline
Hermitove funkcie koncovych bodov a derivacii. Ciary su hodnoty 0 a 1, fialova ciara je t.</source>
        <translation>Posuvníky píšu čísla do polí Alfa,Beta1, Beta2 a Stupeň a krivka sa prekresľuje už počas ťahania.
Číslo napísané do poľa mimo rozsahu posuvníka v poli ostáva.
Bázové funkcie: váhy bodov v bode krivky, pre Bézier, B-splajn, Lagrange a Newton cez celý rozsah
(Newton má tie isté L_j(x) ako Lagrange), inak cez jeden úsek: kardinálny splajn a Beta-splajn
štyri body úseku (farby ako v konštrukcii), Čiastková BK kubické Bernsteinove polynómy, C2-splajn
Hermitove funkcie koncových bodov a derivácií. Čiary sú hodnoty 0 a 1, fialová čiara je t.</translation>
    </message>
    <message>
        <source>Alfa,Beta1:</source>
        <translation>Alfa,Beta1:</translation>
    </message>
    <message>
        <source>Beta2:</source>
        <translation>Beta2:</translation>
    </message>
    <message>
        <source>Stupen:</source>
        <translation>Stupeň:</translation>
    </message>
    <message>
        <source>Bazove funkcie</source>
        <translation>Bázové funkcie</translation>
    </message>
    <message>
        <source>Opakovat</source>
        <translation>Opakovať</translation>
    </message>
    <message>
        <source>Na konci krivky zacne znova od t = 0.</source>
        <translation>Na konci krivky začne znova od t = 0.</translation>
    </message>
    <message>
        <source> krokov/s</source>
        <translation> krokov/s</translation>
    </message>
    <message>
        <source>Kolko krokov t po 0,01 urobi za sekundu.</source>
        <translation>Koľko krokov t po 0,01 urobí za sekundu.</translation>
    </message>
    <message>
        <source>Rychlost:</source>
        <translation>Rýchlosť:</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Prehrat</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Zaskrtnute krivky sa kreslia pod obrazok, kazda vo svojej farbe, z tych istych bodov a poli.
Krivka, ktorej tlacidlo je stlacene, ostava modra. Legenda pod polickami povie, preco
niektora chyba: rovnake x, zle cislo, zly stupen, malo bodov, mimo rozsahu (body mimo
64-bitoveho rozsahu), pretecenie, delenie nulou, neplatna operacia.</source>
        <translation>Zaškrtnuté krivky sa kreslia pod obrázok, každá vo svojej farbe, z tých istých bodov a polí.
Krivka, ktorej tlačidlo je stlačené, ostáva modrá. Legenda pod políčkami povie, prečo
niektorá chýba: rovnaké x, zlé číslo, zlý stupeň, málo bodov, mimo rozsahu (body mimo
64-bitového rozsahu), pretečenie, delenie nulou, neplatná operácia.</translation>
    </message>
    <message>
        <source>, usek %1 z %2</source>
        <translation>, úsek %1 z %2</translation>
    </message>
    <message>
        <source>Rozbor</source>
        <translation>Rozbor</translation>
    </message>
    <message>
        <source>Co odlisuje konstrukcie: ako sa krivka ohyba, ako su spojene jej useky a aka je dlha.
Slova rozboru su v zozname pod polickami; co sa neda urcit, zoznam povie aj preco.</source>
        <translation>Čo odlišuje konštrukcie: ako sa krivka ohýba, ako sú spojené jej úseky a aká je dlhá.
Slová rozboru sú v zozname pod políčkami; čo sa nedá určiť, zoznam povie aj prečo.</translation>
    </message>
    <message>
        <source>Hreben krivosti</source>
        <translation>Hrebeň krivosti</translation>
    </message>
    <message>
        <source>Na kazdej vzorke krivky zub kolmo na krivku, dlhy podla krivosti: kde sa krivka ohyba viac,
zub je dlhsi; kde sa ohyba na druhu stranu, zub je na druhej strane krivky.
Pri mierke 100 % ma najdlhsi zub asi 60 pixelov.</source>
        <translation>Na každej vzorke krivky zub kolmo na krivku, dlhý podľa krivosti: kde sa krivka ohýba viac,
zub je dlhší; kde sa ohýba na druhú stranu, zub je na druhej strane krivky.
Pri mierke 100 % má najdlhší zub asi 60 pixelov.</translation>
    </message>
    <message>
        <source>Spojitost v spojoch</source>
        <translation>Spojitosť v spojoch</translation>
    </message>
    <message>
        <source>Pri kazdom spoji dvoch usekov trieda spojitosti: Ck, ked sa zhoduju derivacie az po k-tu,
Gk, ked sa zhoduje smer dotycnice (G1) a aj krivost (G2). Zoznam pod polickami ich vymenuje.</source>
        <translation>Pri každom spoji dvoch úsekov trieda spojitosti: Ck, keď sa zhodujú derivácie až po k-tu,
Gk, keď sa zhoduje smer dotyčnice (G1) a aj krivosť (G2). Zoznam pod políčkami ich vymenuje.</translation>
    </message>
    <message>
        <source>V bode t (posuvnik t a Prehrat v skupine Konstrukcia v bode t) jednotkova dotycnica, normala
a oskulacna kruznica, ktora sa krivky dotyka najtesnejsie. Krivost a polomer su v zozname.</source>
        <translation>V bode t (posuvník t a Prehrať v skupine Konštrukcia v bode t) jednotková dotyčnica, normála
a oskulačná kružnica, ktorá sa krivky dotýka najtesnejšie. Krivosť a polomer sú v zozname.</translation>
    </message>
    <message>
        <source>Dlzka krivky</source>
        <translation>Dĺžka krivky</translation>
    </message>
    <message>
        <source>Dlzka celej krivky a kazdeho jej useku v pixeloch, v zozname pod polickami.</source>
        <translation>Dĺžka celej krivky a každého jej úseku v pixeloch, v zozname pod políčkami.</translation>
    </message>
    <message>
        <source>Krivka pred tahom</source>
        <translation>Krivka pred ťahom</translation>
    </message>
    <message>
        <source>Kym sa bod taha, svetla krivka pod obrazkom ukazuje krivku, aka bola na zaciatku tahu.</source>
        <translation>Kým sa bod ťahá, svetlá krivka pod obrázkom ukazuje krivku, aká bola na začiatku ťahu.</translation>
    </message>
    <message>
        <source>Mierka hrebena:</source>
        <translation>Mierka hrebeňa:</translation>
    </message>
    <message>
        <source>Dlzka zubov v percentach automatickej mierky (pri 100 % ma najdlhsi zub asi 60 pixelov).</source>
        <translation>Dĺžka zubov v percentách automatickej mierky (pri 100 % má najdlhší zub asi 60 pixelov).</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Posuva t po 0,01 az po koniec krivky, od zaciatku, ak t uz je na konci, a zapne konstrukciu,
ak nie je zapnuta ani oskulacna kruznica. Dalsie stlacenie zastavi.</source>
        <translation>Posúva t po 0,01 až po koniec krivky, od začiatku, ak t už je na konci, a zapne konštrukciu,
ak nie je zapnutá ani oskulačná kružnica. Ďalšie stlačenie zastaví.</translation>
    </message>
    <message>
        <source>Oskulacna kruznica v t</source>
        <translation>Oskulačná kružnica v t</translation>
    </message>
</context>
</TS>
