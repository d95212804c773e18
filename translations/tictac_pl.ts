<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Form1</name>
    <message>
        <source>The Virus is spreading</source>
        <translation>Wirus się rozprzestrzenia</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>The Virus has ended</source>
        <translation>Wirus wygasł</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>Destructiveness in its prime</source>
        <translation>Zniszczenie w najczystszej postaci</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>A sweep of the line chosen</source>
        <translation>Czyści wybraną linię</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Destroy 1 square</source>
        <translation>Niszczy 1 pole</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Click an attack method and hit a square to attack, click the cancel option to forget planned warfare</source>
        <translation>Wybierz atak i kliknij pole, by zaatakować, wybierz Anuluj, by zapomnieć o planowanej wojnie</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Kliknij Start</translation>
    </message>
    <message>
        <source>X&apos;s Turn</source>
        <translation>Ruch X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O&apos;s Turn</source>
        <translation>Ruch O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>X wins</source>
        <translation>Wygrywa X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O wins</source>
        <translation>Wygrywa O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Remis!</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Turn Wasted</source>
        <translation>Ruch stracony</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>WI</source>
        <translation>WY</translation>
        <extra-shown-in>Label4</extra-shown-in>
    </message>
    <message>
        <source>NN</source>
        <translation>GRA</translation>
        <extra-shown-in>Label5</extra-shown-in>
    </message>
    <message>
        <source>ER</source>
        <translation>NA</translation>
        <extra-shown-in>Label6</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - %1</source>
        <translation>quarn tac toe - %1</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Square %1</source>
        <translation>Pole %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Cel %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>X&apos;s score</source>
        <translation>Punkty X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s score</source>
        <translation>Punkty O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Stats For Game</source>
        <translation>Wynik gry</translation>
    </message>
    <message>
        <source>X&apos;s: </source>
        <translation>X: </translation>
    </message>
    <message>
        <source>O&apos;s: </source>
        <translation>O: </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Destruction (1 turn)</source>
        <translation>Zniszczenie (1 ruch)</translation>
    </message>
    <message>
        <source>Kill Random Square</source>
        <translation>Zabij losowe pole</translation>
    </message>
    <message>
        <source>Squerpes Simplex ¹</source>
        <translation>Squerpes Simplex ¹</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Planowana wojna</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Bomba atomowa</translation>
    </message>
    <message>
        <source>Napalm Sweep</source>
        <translation>Fala napalmu</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Rakieta</translation>
    </message>
    <message>
        <source>Cancel Attack</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>press 1 when sniper is highlighted</source>
        <translation>naciśnij 1, gdy snajper jest podświetlony</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Program Options</source>
        <translation>Opcje programu</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Human/Human</source>
        <translation>Gracz/Gracz</translation>
    </message>
    <message>
        <source>Computer/Human</source>
        <translation>PC/Gracz</translation>
    </message>
    <message>
        <source>Game Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Destruction Controls</source>
        <translation>Zniszczenie</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowe</translation>
    </message>
    <message>
        <source>Squerpes</source>
        <translation>Squerpes</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Planowana wojna</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>-The true crime is if you lose...</source>
        <translation>-Zbrodnia to przegrać...</translation>
    </message>
    <message>
        <source>-Loading Forms, Settings</source>
        <translation>-Ładuję okna, ustawienia</translation>
    </message>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion</source>
        <translation>Obraz tytułowy: plansza do kółka i krzyżyka pełna krzyżyków i kółek, trafiona wybuchem</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>-Loading Forms, Settings%1</source>
        <translation>-Ładuję okna, ustawienia%1</translation>
        <extra-longest-part>......</extra-longest-part>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
    <message>
        <source>Done, READY TO PLAY!?</source>
        <translation>Gotowe, GRAMY!?</translation>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Item To Buy</source>
        <translation>Co kupujesz?</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>X: $</source>
        <translation>X: $</translation>
    </message>
    <message>
        <source>O: $</source>
        <translation>O: $</translation>
    </message>
    <message>
        <source>Sniper ($300)</source>
        <translation>Snajper ($300)</translation>
    </message>
    <message>
        <source>Hydrogen Bomb ($100)</source>
        <translation>Bomba wodorowa ($100)</translation>
    </message>
    <message>
        <source>Take A Square ($50)</source>
        <translation>Zajmij pole ($50)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>X&apos;s money</source>
        <translation>Pieniądze X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s money</source>
        <translation>Pieniądze O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Sniper</source>
        <translation>Snajper</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>A rifleman kneels under a night sky, aiming</source>
        <translation>Strzelec klęczy pod nocnym niebem i celuje</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Muzzle flash</source>
        <translation>Błysk wystrzału</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target</source>
        <translation>Tarcza</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>An archery target, hit in the centre</source>
        <translation>Tarcza łucznicza trafiona w sam środek</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>FormHost</name>
    <message>
        <source>quarn tac toe - hosting</source>
        <translation>quarn tac toe - gospodarz</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Kod dostępu:</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Adresy:</translation>
    </message>
    <message>
        <source>Other seat:</source>
        <translation>Przeciwnik:</translation>
    </message>
    <message>
        <source>Nobody has joined yet</source>
        <translation>Nikt jeszcze nie dołączył</translation>
    </message>
    <message>
        <source>Send the guest away</source>
        <translation>Wyrzuć gościa</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Kod dostępu</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1</source>
        <translation>Dołączono z adresu %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>The other seat left</source>
        <translation>Przeciwnik wyszedł</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>A wrong code came from %1</source>
        <translation>Błędny kod z adresu %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>More addresses</source>
        <translation>Więcej adresów</translation>
    </message>
    <message>
        <source>port %1, %2-%3 of %4</source>
        <translation>port %1, %2-%3 z %4</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>You sent the guest away</source>
        <translation>Gość został wyrzucony</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1. Another guest was turned away</source>
        <translation>Dołączono z %1. Odrzucono innego gościa</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
</context>
<context>
    <name>FormJoin</name>
    <message>
        <source>No game answered at %1.</source>
        <translation>Pod adresem %1 nie odpowiada żadna gra.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>That is not the code of this game.</source>
        <translation>To nie jest kod tej gry.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host is busy. Try again in a moment.</source>
        <translation>Gospodarz jest zajęty. Spróbuj ponownie za chwilę.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host plays another version of the game.</source>
        <translation>Gospodarz ma inną wersję gry.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>Połączenie nie powiodło się.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Wpisz adres gospodarza.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The join code has six digits.</source>
        <translation>Kod dostępu ma sześć cyfr.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Łączę się z %1...</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - join a game</source>
        <translation>quarn tac toe - dołącz do gry</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Gry w tej sieci:</translation>
    </message>
    <message>
        <source>Looking for games...</source>
        <translation>Szukam gier...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Kod dostępu:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join code</source>
        <translation>Kod dostępu</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join %1 at %2</source>
        <translation>Dołącz do gry %1 pod adresem %2</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>The connection was lost. Joining again...</source>
        <translation>Połączenie zostało przerwane. Łączę się ponownie...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>More games</source>
        <translation>Więcej gier</translation>
    </message>
    <message>
        <source>%1  (%2), another version</source>
        <translation>%1  (%2), inna wersja</translation>
        <extra-longest-part>quarn tac toe on kitchen</extra-longest-part>
        <extra-shown-in>game1</extra-shown-in>
    </message>
    <message>
        <source>%1 at %2, another version of the game</source>
        <translation>%1 pod adresem %2, inna wersja gry</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Games %1-%2 of %3:</source>
        <translation>Gry %1-%2 z %3:</translation>
        <extra-longest-part>100</extra-longest-part>
        <extra-shown-in>foundHeading</extra-shown-in>
    </message>
    <message>
        <source>The host waits a few seconds after a wrong code. Try again in a moment.</source>
        <translation>Po błędnym kodzie gospodarz czeka kilka sekund. Spróbuj ponownie za chwilę.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Another guest is already playing this game.</source>
        <translation>W tej grze gra już inny gość.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The computer at %1 is not your host. Joining again has stopped.</source>
        <translation>Komputer pod adresem %1 to nie twój gospodarz. Nie łączę się ponownie.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host no longer keeps your seat. Ask for the code to join again.</source>
        <translation>Gospodarz nie trzyma już dla ciebie miejsca. Poproś o kod dostępu, aby dołączyć ponownie.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>This code has been tried five times. Ask the host for the code again.</source>
        <translation>Ten kod wypróbowano już pięć razy. Poproś gospodarza ponownie o kod.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection was lost, and your move was not sent. Joining again...</source>
        <translation>Połączenie zostało przerwane i twój ruch nie został wysłany. Łączę się ponownie...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
    </message>
    <message>
        <source>Stop current game to enter options</source>
        <translation>Zatrzymaj bieżącą grę, aby otworzyć opcje</translation>
    </message>
    <message>
        <source>QuarnTacToe v³<byte value="xd"/>Made with C++20 and Qt 6<byte value="xd"/>I have pretty much given up on the whole human vs computer option because its sooooooo fuckin hard, it can be done and probably is not that hard, but it would seriously lag the game and take me well over 2 straight weeks to do it. This does have more options than the last, more art for sure, and is the final installment of it. So enjoy the game. O, and.... A draw results ina win for the last person to click a square, i only did that because you could easily make a game last for hours and a draw is somewhat impossible unless you disable all theplanned warfare.<byte value="xd"/>%1</source>
        <translation>QuarnTacToe v³<byte value="xd"/>Zrobione w C++20 i Qt 6<byte value="xd"/>Praktycznie odpuściłem całą opcję człowiek kontra komputer, bo to jest taaaaak cholernie trudne, da się to zrobić i pewnie nie jest aż tak trudne, ale gra by strasznie przycinała, a mnie zajęłoby to grubo ponad 2 tygodnie bez przerwy. Za to jest więcej opcji niż w poprzedniej, na pewno więcej grafiki, i to jest ostatnia część. Więc baw się dobrze. Aha, i.... Remis oznacza wygraną dla tego, kto ostatni kliknął pole, zrobiłem tak tylko dlatego, że rundę dałoby się łatwo ciągnąć godzinami, a remis jest prawie niemożliwy, chyba że wyłączysz całą planowaną wojnę.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Bugs: report them to %1, i wont re-release the game but i might fix the bug for myself. however, if you find one, it might work to your advantage, you never know. For the take one square option it used to let you have 2 turns, it was weird. I think i might add a cheat where you type something on the buy form and it gives you $1000</source>
        <translation>Bugi: zgłaszaj je na %1, nie wydam gry jeszcze raz, ale może poprawię buga dla siebie. Ale jak jakiegoś znajdziesz, to może działać na twoją korzyść, nigdy nie wiadomo. Opcja „Zajmij pole” dawała kiedyś 2 ruchy, to było dziwne. Chyba dodam kod: wpisujesz coś w oknie zakupów i dostajesz $1000</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>bugs</source>
        <translation>bugi</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <translation>Za mało pieniędzy.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>pieniądze</translation>
    </message>
    <message>
        <source>choose a square</source>
        <translation>wybierz pole</translation>
    </message>
    <message>
        <source>square</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>Invalid Filename or Error.</source>
        <translation>Nieprawidłowa nazwa pliku lub błąd.</translation>
    </message>
    <message>
        <source>The command is not recognized.</source>
        <translation>Nieznane polecenie.</translation>
    </message>
    <message>
        <source>The command is malformed: %1.</source>
        <translation>Błędne polecenie: %1.</translation>
    </message>
    <message>
        <source>The device alias is not open.</source>
        <translation>Alias urządzenia nie jest otwarty.</translation>
    </message>
    <message>
        <source>The device alias is already open.</source>
        <translation>Alias urządzenia jest już otwarty.</translation>
    </message>
    <message>
        <source>The MIDI sequencer is already open under another alias.</source>
        <translation>Sekwencer MIDI jest już otwarty pod innym aliasem.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The file is not a valid MIDI file.</source>
        <translation>Plik nie jest poprawnym plikiem MIDI.</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1).</source>
        <translation>Nie znaleziono SoundFontu General MIDI (szukano %1).</translation>
    </message>
    <message>
        <source>The General MIDI SoundFont could not be loaded: %1</source>
        <translation>Nie udało się wczytać SoundFontu General MIDI: %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer could not be started: %1</source>
        <translation>Nie udało się uruchomić syntezatora MIDI: %1</translation>
    </message>
    <message>
        <source>No audio output device could be opened: %1</source>
        <translation>Nie udało się otworzyć żadnego wyjścia dźwięku: %1</translation>
    </message>
    <message>
        <source>The MIDI file could not be played: %1</source>
        <translation>Nie udało się odtworzyć pliku MIDI: %1</translation>
    </message>
    <message>
        <source>Playback can only start from the beginning (from 1).</source>
        <translation>Odtwarzanie może zacząć się tylko od początku (from 1).</translation>
    </message>
    <message>
        <source>Unknown music error code %1.</source>
        <translation>Nieznany kod błędu muzyki %1.</translation>
    </message>
    <message>
        <source>The music player could not be loaded: %1</source>
        <translation>Nie udało się wczytać odtwarzacza muzyki: %1</translation>
    </message>
    <message>
        <source>The host has ended the game.</source>
        <translation>Gospodarz zakończył grę.</translation>
    </message>
    <message>
        <source>The host has sent you away.</source>
        <translation>Gospodarz cię wyrzucił.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: it is taken, or this computer cannot make secure connections.</source>
        <translation>Nie można założyć gry na porcie %1: jest zajęty albo ten komputer nie może nawiązywać bezpiecznych połączeń.</translation>
    </message>
</context>
</TS>
