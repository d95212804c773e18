<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Form1</name>
    <message>
        <source>The Virus is spreading</source>
        <translation>O vírus está se espalhando</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>The Virus has ended</source>
        <translation>O vírus acabou</translation>
        <extra-shown-in>Label15</extra-shown-in>
    </message>
    <message>
        <source>Destructiveness in its prime</source>
        <translation>Destruição no auge</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>A sweep of the line chosen</source>
        <translation>Varre a linha escolhida</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Destroy 1 square</source>
        <translation>Destrói 1 casa</translation>
        <extra-shown-in>Label26</extra-shown-in>
    </message>
    <message>
        <source>Click an attack method and hit a square to attack, click the cancel option to forget planned warfare</source>
        <translation>Escolha um ataque e clique numa casa para atacar, escolha Cancelar para esquecer a guerra planejada</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Aperte Start</translation>
    </message>
    <message>
        <source>X&apos;s Turn</source>
        <translation>Vez do X</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O&apos;s Turn</source>
        <translation>Vez do O</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>X wins</source>
        <translation>X venceu</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>O wins</source>
        <translation>O venceu</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Empate!</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>Turn Wasted</source>
        <translation>Vez perdida</translation>
        <extra-shown-in>Label10</extra-shown-in>
    </message>
    <message>
        <source>WI</source>
        <translation>VEN</translation>
        <extra-shown-in>Label4</extra-shown-in>
    </message>
    <message>
        <source>NN</source>
        <translation>CE</translation>
        <extra-shown-in>Label5</extra-shown-in>
    </message>
    <message>
        <source>ER</source>
        <translation>DOR</translation>
        <extra-shown-in>Label6</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - %1</source>
        <translation>quarn tac toe - %1</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Square %1</source>
        <translation>Casa %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Alvo %1</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>X&apos;s score</source>
        <translation>Pontos do X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s score</source>
        <translation>Pontos do O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Stats For Game</source>
        <translation>Placar</translation>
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
        <translation>Controles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Destruição (1 jogada)</translation>
    </message>
    <message>
        <source>Kill Random Square</source>
        <translation>Detonar casa aleatória</translation>
    </message>
    <message>
        <source>Squerpes Simplex ¹</source>
        <translation>Squerpes Simplex ¹</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerra planejada</translation>
    </message>
    <message>
        <source>Atomic Bomb</source>
        <translation>Bomba atômica</translation>
    </message>
    <message>
        <source>Napalm Sweep</source>
        <translation>Onda de napalm</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Míssil</translation>
    </message>
    <message>
        <source>Cancel Attack</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>press 1 when sniper is highlighted</source>
        <translation>aperte 1 quando o sniper estiver destacado</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Program Options</source>
        <translation>Opções do programa</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Human/Human</source>
        <translation>Humano/Humano</translation>
    </message>
    <message>
        <source>Computer/Human</source>
        <translation>PC/Humano</translation>
    </message>
    <message>
        <source>Game Sound</source>
        <translation>Som do jogo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Destruction Controls</source>
        <translation>Destruição</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Squerpes</source>
        <translation>Squerpes</translation>
    </message>
    <message>
        <source>Planned Warfare</source>
        <translation>Guerra planejada</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>-The true crime is if you lose...</source>
        <translation>-O verdadeiro crime é perder...</translation>
    </message>
    <message>
        <source>-Loading Forms, Settings</source>
        <translation>-Carregando janelas, configurações</translation>
    </message>
    <message>
        <source>quarn tac toe</source>
        <translation>quarn tac toe</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion</source>
        <translation>Imagem do título: um tabuleiro de jogo da velha cheio de xis e bolinhas, atingido por uma explosão</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>-Loading Forms, Settings%1</source>
        <translation>-Carregando janelas, configurações%1</translation>
        <extra-longest-part>......</extra-longest-part>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
    <message>
        <source>Done, READY TO PLAY!?</source>
        <translation>Pronto, BORA JOGAR!?</translation>
        <extra-shown-in>Label1</extra-shown-in>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Item To Buy</source>
        <translation>O que comprar?</translation>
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
        <translation>Sniper ($300)</translation>
    </message>
    <message>
        <source>Hydrogen Bomb ($100)</source>
        <translation>Bomba H ($100)</translation>
    </message>
    <message>
        <source>Take A Square ($50)</source>
        <translation>Tomar uma casa ($50)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>X&apos;s money</source>
        <translation>Dinheiro do X</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>O&apos;s money</source>
        <translation>Dinheiro do O</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Sniper</source>
        <translation>Sniper</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>A rifleman kneels under a night sky, aiming</source>
        <translation>Um atirador ajoelhado mira sob o céu noturno</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Muzzle flash</source>
        <translation>Clarão do disparo</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>An archery target, hit in the centre</source>
        <translation>Um alvo de tiro com arco, atingido bem no centro</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
</context>
<context>
    <name>FormHost</name>
    <message>
        <source>quarn tac toe - hosting</source>
        <translation>quarn tac toe - anfitrião</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Endereços:</translation>
    </message>
    <message>
        <source>Other seat:</source>
        <translation>Adversário:</translation>
    </message>
    <message>
        <source>Nobody has joined yet</source>
        <translation>Ninguém entrou ainda</translation>
    </message>
    <message>
        <source>Send the guest away</source>
        <translation>Expulsar o convidado</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código de acesso</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>port %1</source>
        <translation>porta %1</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1</source>
        <translation>Conectado de %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>The other seat left</source>
        <translation>O adversário saiu</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>A wrong code came from %1</source>
        <translation>Código errado vindo de %1</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>More addresses</source>
        <translation>Mais endereços</translation>
    </message>
    <message>
        <source>port %1, %2-%3 of %4</source>
        <translation>porta %1, %2-%3 de %4</translation>
        <extra-longest-part>65535</extra-longest-part>
        <extra-shown-in>port</extra-shown-in>
    </message>
    <message>
        <source>You sent the guest away</source>
        <translation>Você expulsou o convidado</translation>
        <extra-shown-in>guest</extra-shown-in>
    </message>
    <message>
        <source>Joined from %1. Another guest was turned away</source>
        <translation>Conectado de %1. Outro convidado foi recusado</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]</extra-longest-part>
        <extra-shown-in>guest</extra-shown-in>
    </message>
</context>
<context>
    <name>FormJoin</name>
    <message>
        <source>No game answered at %1.</source>
        <translation>Nenhum jogo respondeu em %1.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>That is not the code of this game.</source>
        <translation>Esse não é o código deste jogo.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host is busy. Try again in a moment.</source>
        <translation>O anfitrião está ocupado. Tente de novo daqui a pouco.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host plays another version of the game.</source>
        <translation>O anfitrião tem outra versão do jogo.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>A conexão falhou.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Digite o endereço do anfitrião.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The join code has six digits.</source>
        <translation>O código de acesso tem seis dígitos.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Joining %1...</source>
        <translation>Conectando a %1...</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>quarn tac toe - join a game</source>
        <translation>quarn tac toe - entrar num jogo</translation>
        <extra-shown-in>title bar</extra-shown-in>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Jogos nesta rede:</translation>
    </message>
    <message>
        <source>Looking for games...</source>
        <translation>Procurando jogos...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código de acesso</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Join %1 at %2</source>
        <translation>Entrar em %1 no endereço %2</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>The connection was lost. Joining again...</source>
        <translation>A conexão caiu. Conectando de novo...</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>More games</source>
        <translation>Mais jogos</translation>
    </message>
    <message>
        <source>%1  (%2), another version</source>
        <translation>%1  (%2), outra versão</translation>
        <extra-longest-part>quarn tac toe on kitchen</extra-longest-part>
        <extra-shown-in>game1</extra-shown-in>
    </message>
    <message>
        <source>%1 at %2, another version of the game</source>
        <translation>%1 no endereço %2, outra versão do jogo</translation>
        <extra-read-by>screen reader</extra-read-by>
    </message>
    <message>
        <source>Games %1-%2 of %3:</source>
        <translation>Jogos %1-%2 de %3:</translation>
        <extra-longest-part>100</extra-longest-part>
        <extra-shown-in>foundHeading</extra-shown-in>
    </message>
    <message>
        <source>The host waits a few seconds after a wrong code. Try again in a moment.</source>
        <translation>O anfitrião espera alguns segundos depois de um código errado. Tente de novo daqui a pouco.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>Another guest is already playing this game.</source>
        <translation>Outro convidado já está jogando este jogo.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The computer at %1 is not your host. Joining again has stopped.</source>
        <translation>O computador em %1 não é o seu anfitrião. A reconexão parou.</translation>
        <extra-longest-part>[fd77:1234:5678:9abc::2]:47811</extra-longest-part>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The host no longer keeps your seat. Ask for the code to join again.</source>
        <translation>O anfitrião não guarda mais o seu lugar. Peça o código de acesso para entrar de novo.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>This code has been tried five times. Ask the host for the code again.</source>
        <translation>Este código já foi tentado cinco vezes. Peça o código ao anfitrião de novo.</translation>
        <extra-shown-in>status</extra-shown-in>
    </message>
    <message>
        <source>The connection was lost, and your move was not sent. Joining again...</source>
        <translation>A conexão caiu e a sua jogada não foi enviada. Conectando de novo...</translation>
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
        <translation>Pare o jogo atual para abrir as opções</translation>
    </message>
    <message>
        <source>QuarnTacToe v³<byte value="xd"/>Made with C++20 and Qt 6<byte value="xd"/>I have pretty much given up on the whole human vs computer option because its sooooooo fuckin hard, it can be done and probably is not that hard, but it would seriously lag the game and take me well over 2 straight weeks to do it. This does have more options than the last, more art for sure, and is the final installment of it. So enjoy the game. O, and.... A draw results ina win for the last person to click a square, i only did that because you could easily make a game last for hours and a draw is somewhat impossible unless you disable all theplanned warfare.<byte value="xd"/>%1</source>
        <translation>QuarnTacToe v³<byte value="xd"/>Feito com C++20 e Qt 6<byte value="xd"/>Eu praticamente desisti dessa história de humano contra computador porque é muuuuuito difícil pra caramba, dá pra fazer e provavelmente nem é tão difícil, mas ia deixar o jogo travando demais e ia me tomar bem mais de 2 semanas seguidas. Pelo menos tem mais opções que o anterior, mais desenhos com certeza, e é a última versão dele. Então curta o jogo. Ah, e.... Um empate dá a vitória pra quem clicou por último numa casa, só fiz isso porque dava pra fazer uma rodada durar horas e um empate é quase impossível a não ser que você desligue toda a guerra planejada.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Bugs: report them to %1, i wont re-release the game but i might fix the bug for myself. however, if you find one, it might work to your advantage, you never know. For the take one square option it used to let you have 2 turns, it was weird. I think i might add a cheat where you type something on the buy form and it gives you $1000</source>
        <translation>Bugs: mande para %1, não vou relançar o jogo mas talvez eu corrija o bug pra mim. Mas, se você achar um, pode ser que ele te ajude, nunca se sabe. A opção tomar uma casa antes te dava 2 jogadas seguidas, era esquisito. Acho que vou pôr uma trapaça: você digita alguma coisa na janela de compra e ganha $1000</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>bugs</source>
        <translation>bugs</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <translation>Dinheiro insuficiente.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>dinheiro</translation>
    </message>
    <message>
        <source>choose a square</source>
        <translation>escolha uma casa</translation>
    </message>
    <message>
        <source>square</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>Invalid Filename or Error.</source>
        <translation>Nome de arquivo inválido ou erro.</translation>
    </message>
    <message>
        <source>The command is not recognized.</source>
        <translation>O comando não é reconhecido.</translation>
    </message>
    <message>
        <source>The command is malformed: %1.</source>
        <translation>O comando está malformado: %1.</translation>
    </message>
    <message>
        <source>The device alias is not open.</source>
        <translation>O alias do dispositivo não está aberto.</translation>
    </message>
    <message>
        <source>The device alias is already open.</source>
        <translation>O alias do dispositivo já está aberto.</translation>
    </message>
    <message>
        <source>The MIDI sequencer is already open under another alias.</source>
        <translation>O sequenciador MIDI já está aberto com outro alias.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>The file is not a valid MIDI file.</source>
        <translation>O arquivo não é um arquivo MIDI válido.</translation>
    </message>
    <message>
        <source>No General MIDI SoundFont was found (looked for %1).</source>
        <translation>Nenhuma SoundFont General MIDI encontrada (procurada: %1).</translation>
    </message>
    <message>
        <source>The General MIDI SoundFont could not be loaded: %1</source>
        <translation>Não foi possível carregar a SoundFont General MIDI: %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer could not be started: %1</source>
        <translation>Não foi possível iniciar o sintetizador MIDI: %1</translation>
    </message>
    <message>
        <source>No audio output device could be opened: %1</source>
        <translation>Não foi possível abrir nenhuma saída de áudio: %1</translation>
    </message>
    <message>
        <source>The MIDI file could not be played: %1</source>
        <translation>Não foi possível tocar o arquivo MIDI: %1</translation>
    </message>
    <message>
        <source>Playback can only start from the beginning (from 1).</source>
        <translation>A reprodução só pode começar do início (from 1).</translation>
    </message>
    <message>
        <source>Unknown music error code %1.</source>
        <translation>Código de erro de música desconhecido %1.</translation>
    </message>
    <message>
        <source>The music player could not be loaded: %1</source>
        <translation>Não foi possível carregar o tocador de música: %1</translation>
    </message>
    <message>
        <source>The host has ended the game.</source>
        <translation>O anfitrião encerrou o jogo.</translation>
    </message>
    <message>
        <source>The host has sent you away.</source>
        <translation>O anfitrião expulsou você.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: it is taken, or this computer cannot make secure connections.</source>
        <translation>Não é possível hospedar um jogo na porta %1: ela está ocupada, ou este computador não consegue fazer conexões seguras.</translation>
    </message>
</context>
</TS>
