<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AISignInWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/AISignInWindowController.cpp" line="+72"/>
        <source>Sign in to Claude</source>
        <comment>Window title</comment>
        <translation>Entrar no Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <comment>Window title</comment>
        <translation>Entrar no ChatGPT</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AITab</name>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AIServicePage.cpp" line="+43"/>
        <source>On your %1</source>
        <comment>AI page: this AI&apos;s usage shows on the app&apos;s own flower. The value is a flower name.</comment>
        <translation>Na sua flor: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Claude</source>
        <translation>Entrar no Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <translation>Entrar no ChatGPT</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>Show in the panel</source>
        <comment>AI page: switch that puts this AI&apos;s usage flower in the desktop&apos;s panel</comment>
        <translation>Mostrar no painel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 hours</source>
        <translation>5 horas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whichever is higher</source>
        <translation>O que for maior</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status dot</source>
        <translation>Ponto de status</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your prompts in Claude Desktop</source>
        <translation>Seus prompts no Claude Desktop</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="+296"/>
        <location line="+3"/>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-3"/>
        <location line="+3"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts in Codex</source>
        <translation>Seus prompts no Codex</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Command</source>
        <translation>Copiar comando</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-202"/>
        <source>%1 shows usage for</source>
        <comment>AI tab: which AI the app&apos;s own flower drains for. The value is a flower name.</comment>
        <translation>%1 mostra o uso de</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>AI</source>
        <comment>Settings tab</comment>
        <translation>IA</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your AI</source>
        <translation>Sua IA</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your panel</source>
        <comment>AI tab: caption over the flowers as the desktop&apos;s panel shows them</comment>
        <translation>Seu painel</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Down, what&apos;s left</source>
        <translation>Para baixo, o que resta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up, what&apos;s used</source>
        <translation>Para cima, o que foi usado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same on all my devices</source>
        <translation>Igual em todos os meus dispositivos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ask your AI to add Orvalin</source>
        <comment>AI tab row</comment>
        <translation>Peça à sua IA para adicionar o Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Request</source>
        <translation>Copiar pedido</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabState.cpp" line="+48"/>
        <source>Usage</source>
        <comment>AI tab row part</comment>
        <translation>Uso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <comment>AI tab row part</comment>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Ask AI</source>
        <comment>AI tab row part</comment>
        <translation>Perguntar à IA</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AskAISection.cpp" line="+35"/>
        <source>Ask AI</source>
        <translation>Perguntar à IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An Ask AI vanel sends your selection to your AI and types the answer for you.</source>
        <translation>Um vanel Perguntar à IA envia sua seleção para a sua IA e digita a resposta para você.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Paste your %1 key</source>
        <comment>Secure field placeholder</comment>
        <extracomment>Placeholder of the key field; %1 is the AI provider&apos;s name, such as Anthropic or OpenAI</extracomment>
        <translation>Cole sua chave do %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Key</source>
        <translation>Salvar chave</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use for Ask AI vanels</source>
        <translation>Usar nos vanels Perguntar à IA</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+11"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabBlocks.cpp" line="+173"/>
        <source>Its entry starts %1, which no longer runs. Set it up again.</source>
        <comment>AI tab, under an AI app whose entry for Orvalin names a program that was moved or removed; %1 is that program&apos;s path</comment>
        <translation>A entrada dele abre %1, que não funciona mais. Configure de novo.</translation>
    </message>
</context>
<context>
    <name>AccountCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinator.cpp" line="+74"/>
        <source>This sign-in could not be saved, so it lasts only until Orvalin quits and you will need to sign in again next time. %1</source>
        <extracomment>Shown when the sign-in could not be saved on this computer; %1 says why</extracomment>
        <translation>Não foi possível salvar este login. Ele vale só até você sair do Orvalin, e você precisará entrar de novo da próxima vez. %1</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The code did not send. Check the address, or try again in a minute.</source>
        <extracomment>Message when the sign in code email failed to send</extracomment>
        <translation>O código não foi enviado. Confira o endereço ou tente novamente daqui a um minuto.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Something went wrong. Try again.</source>
        <extracomment>Shown when Sign in with Apple did not finish</extracomment>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>We could not reach %1. Try again in a minute.</source>
        <extracomment>Shown when a sign in could not start; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Não foi possível conectar a %1. Tente novamente daqui a um minuto.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finish signing in, then come back here.</source>
        <extracomment>Shown while somebody signs in with Apple, Google or Microsoft on a phone</extracomment>
        <translation>Termine de entrar e depois volte aqui.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>That sign in timed out. Try again.</source>
        <extracomment>Shown when a browser sign in was not finished in five minutes</extracomment>
        <translation>O login expirou. Tente novamente.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorPairing.cpp" line="+18"/>
        <source>That QR code did not work. Show a new one and scan it again.</source>
        <extracomment>Message when a scanned QR code could not be read</extracomment>
        <translation>Esse código QR não funcionou. Mostre um novo e escaneie de novo.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Unlocked. Your synced prompts are here.</source>
        <extracomment>Message after this device unlocks its synced prompts</extracomment>
        <translation>Desbloqueado. Seus prompts sincronizados estão aqui.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>That is not a Orvalin QR code.</source>
        <extracomment>Message when a scanned QR code is not one of this app&apos;s own</extracomment>
        <translation>Esse não é um código QR do Orvalin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sign in on this phone first, then scan the code again.</source>
        <extracomment>Message when a signed out phone scans a Orvalin QR code</extracomment>
        <translation>Entre neste celular primeiro e depois escaneie o código de novo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sent. The other device signs in to your account in a moment.</source>
        <extracomment>Message after a phone signs another device in with a QR code</extracomment>
        <translation>Enviado. O outro dispositivo entra na sua conta em instantes.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Scan this with a device that is already set up.</source>
        <extracomment>Message when a device with no recovery code scans a QR code meant to add a new device</extracomment>
        <translation>Escaneie com um dispositivo que já esteja configurado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent. The other device unlocks in a moment.</source>
        <extracomment>Message after sending the recovery code to another device</extracomment>
        <translation>Enviado. O outro dispositivo será desbloqueado em instantes.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorSession.cpp" line="+67"/>
        <source>You were signed out. Sign in again to carry on.</source>
        <extracomment>Message when the server has signed this device out</extracomment>
        <translation>Sua sessão foi encerrada. Entre novamente para continuar.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorUnlock.cpp" line="+59"/>
        <source>A recovery code is 26 characters. Check it and try again.</source>
        <extracomment>Message when a typed recovery code is the wrong length</extracomment>
        <translation>Um código de recuperação tem 26 caracteres. Confira e tente novamente.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The two passcodes are different. Type the same one twice.</source>
        <extracomment>Message when the two passcode fields do not match</extracomment>
        <translation>Os dois códigos de acesso são diferentes. Digite o mesmo duas vezes.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Passcode saved. Type it on your other devices to unlock your prompts.</source>
        <extracomment>Message after a passcode is saved</extracomment>
        <translation>Código de acesso salvo. Digite-o nos seus outros dispositivos para desbloquear seus prompts.</translation>
    </message>
</context>
<context>
    <name>AccountService</name>
    <message>
        <location filename="../OrvalinServices/Account/AccountFailure.cpp" line="+17"/>
        <source>That code is not right.</source>
        <translation>Esse código não está certo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code is not right. 1 more try.</source>
        <translation>Esse código não está certo. Resta 1 tentativa.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That code is not right. %n more tries.</source>
        <extracomment>Sign-in by e-mail code; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>Esse código não está certo. Resta %n tentativa.</numerusform>
            <numerusform>Esse código não está certo. Restam %n tentativas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many tries with this address. Try again in 1 minute.</source>
        <translation>Tentativas demais com este endereço. Tente novamente em 1 minuto.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Too many tries with this address. Try again in %n minutes.</source>
        <extracomment>Sign-in by e-mail code; %n is a number of minutes</extracomment>
        <translation>
            <numerusform>Tentativas demais com este endereço. Tente novamente em %n minuto.</numerusform>
            <numerusform>Tentativas demais com este endereço. Tente novamente em %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That passcode is not right. 1 more try before it is erased.</source>
        <translation>Esse código de acesso não está certo. Resta 1 tentativa antes que ele seja apagado.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That passcode is not right. %n more tries before it is erased.</source>
        <extracomment>Unlocking synced prompts; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>Esse código de acesso não está certo. Resta %n tentativa antes que ele seja apagado.</numerusform>
            <numerusform>Esse código de acesso não está certo. Restam %n tentativas antes que ele seja apagado.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We could not reach %1.</source>
        <extracomment>%1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Não foi possível conectar a %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An email address needs an @ and a dot, like %1.</source>
        <extracomment>%1 is an example address, name@example.com</extracomment>
        <translation>Um endereço de e-mail precisa de um @ e de um ponto, como %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That code no longer works. Tap Resend code for a new one.</source>
        <translation>Esse código não funciona mais. Toque em Reenviar código para receber um novo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <translation>Sua sessão foi encerrada. Entre novamente para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <translation>Algo deu errado do nosso lado. Tente novamente daqui a um minuto.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>A passcode is 4 to 6 digits.</source>
        <translation>Um código de acesso tem de 4 a 6 dígitos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong passcodes, so it was erased. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>Muitos códigos de acesso errados, então ele foi apagado. Use seu código de recuperação ou escaneie um código QR de um dispositivo configurado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This account has no passcode. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>Esta conta não tem código de acesso. Use seu código de recuperação ou escaneie um código QR de um dispositivo configurado.</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <location filename="../OrvalinUI/Account/AccountView.cpp" line="+224"/>
        <source>or with your email</source>
        <translation>ou com seu e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send me a code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signing in is a six digit code we email you.</source>
        <translation>Para entrar, enviamos por e-mail um código de seis dígitos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your code</source>
        <translation>Seu código</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type this code on the sign in page in your browser.</source>
        <translation>Digite este código na página de login do seu navegador.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On a phone that is already signed in, open Orvalin, go to Your account, and tap Scan a QR Code. This device signs in on its own.</source>
        <translation>Em um celular que já esteja conectado, abra o Orvalin, vá em Sua conta e toque em Escanear um código QR. Este dispositivo entra sozinho.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sign in with a QR Code</source>
        <translation>Entrar com um código QR</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We sent a code to %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Enviamos um código para %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="+161"/>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resend code</source>
        <translation>Reenviar código</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use a different address</source>
        <translation>Usar outro endereço</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>How should your other devices unlock your prompts?</source>
        <translation>Como seus outros dispositivos devem desbloquear seus prompts?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A passcode</source>
        <translation>Um código de acesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 to 6 digits, like your phone. Type it once on each new device. We keep your key locked behind it, and 10 wrong tries erase it.</source>
        <translation>De 4 a 6 dígitos, como no seu celular. Digite uma vez em cada dispositivo novo. Sua chave fica protegida por ele, e 10 tentativas erradas a apagam.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use QR Codes</source>
        <translation>Usar códigos QR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QR codes</source>
        <translation>Códigos QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your key stays on your devices. To add one, scan a QR code from a device that is already set up.</source>
        <translation>Sua chave fica nos seus dispositivos. Para adicionar um, escaneie um código QR de um dispositivo que já esteja configurado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show my recovery code</source>
        <translation>Mostrar meu código de recuperação</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-8"/>
        <source>Passcode</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once more</source>
        <translation>Mais uma vez</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saving</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Passcode</source>
        <translation>Salvar código de acesso</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>On a phone that is already set up, open Orvalin, go to Your account, and tap Scan a QR Code. This device unlocks on its own.</source>
        <translation>Em um celular que já esteja configurado, abra o Orvalin, vá em Sua conta e toque em Escanear um código QR. Este dispositivo é desbloqueado sozinho.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On your new device, open Orvalin, sign in, and tap Scan a QR Code. This code works for 10 minutes.</source>
        <translation>No seu dispositivo novo, abra o Orvalin, entre e toque em Escanear um código QR. Este código funciona por 10 minutos.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show a QR Code</source>
        <translation>Mostrar um código QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a Device with a QR Code</source>
        <translation>Adicionar um dispositivo com um código QR</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="+71"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="-42"/>
        <source>Write this down before you close this.</source>
        <translation>Anote isto antes de fechar esta janela.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your prompts are encrypted with this code before they leave this device. Only this code can unlock them, so if you lose it, your synced prompts are gone for good.</source>
        <translation>Seus prompts são criptografados com este código antes de sair deste dispositivo. Só este código pode desbloqueá-los; se você perdê-lo, seus prompts sincronizados se perdem para sempre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep it in a password manager.</source>
        <translation>Guarde-o em um gerenciador de senhas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have written it down</source>
        <translation>Já anotei</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-123"/>
        <source>Signed in as %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Conectado como %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete my account</source>
        <translation>Excluir minha conta</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sign out keeps your prompts on this device. Delete my account deletes your account and the synced copy of your prompts.</source>
        <translation>Sair mantém seus prompts neste dispositivo. Excluir minha conta exclui sua conta e a cópia sincronizada dos seus prompts.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Syncing %1%</source>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>Sincronizando %1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not synced yet.</source>
        <comment>Status line</comment>
        <translation>Ainda não sincronizado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sync now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your other devices unlock with your passcode.</source>
        <translation>Seus outros dispositivos são desbloqueados com seu código de acesso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a passcode so your other devices can unlock.</source>
        <translation>Defina um código de acesso para que seus outros dispositivos possam ser desbloqueados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change Passcode</source>
        <translation>Alterar código de acesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set a Passcode</source>
        <translation>Definir um código de acesso</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enter your passcode to see your synced prompts here.</source>
        <translation>Digite seu código de acesso para ver aqui seus prompts sincronizados.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Use your recovery code instead</source>
        <translation>Usar o código de recuperação</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter your recovery code to see your synced prompts here.</source>
        <translation>Digite seu código de recuperação para ver aqui seus prompts sincronizados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recovery code</source>
        <translation>Código de recuperação</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your recovery code was shown when you first signed in.</source>
        <translation>Seu código de recuperação foi mostrado quando você entrou pela primeira vez.</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppAppearance.cpp" line="+9"/>
        <source>Match System</source>
        <comment>Appearance setting</comment>
        <translation>Igual ao sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light</source>
        <comment>Appearance setting</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <comment>Appearance setting</comment>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>AppBusCall</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="+19"/>
        <source>Orvalin is not running, or did not answer (%1).</source>
        <comment>Command line; %1 is the system&apos;s own error message</comment>
        <translation>O Orvalin não está em execução ou não respondeu (%1).</translation>
    </message>
</context>
<context>
    <name>AppCommand</name>
    <message>
        <location line="+12"/>
        <source>orvalin: cannot start the app&apos;s program %1: %2</source>
        <comment>Printed by the orvalin command when the program it starts is missing or refused; %1 is its path, %2 the system&apos;s reason</comment>
        <translation>orvalin: não foi possível iniciar o programa do app %1: %2</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/AppDelegateFlower.cpp" line="+131"/>
        <source>Your vanels could not be read from %1.</source>
        <extracomment>Shown on the flower; %1 is one or more file names, such as vanels.json</extracomment>
        <translation>Não foi possível ler seus vanels de %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Orvalin&apos;s shortcut does not work</source>
        <comment>Notification title</comment>
        <translation>O atalho do Orvalin não funciona</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Startup/AppDelegate.cpp" line="+118"/>
        <source>Your sign-in was not saved</source>
        <extracomment>Title of the notice shown when the sign-in could not be kept</extracomment>
        <translation>Seu login não foi salvo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your change was not saved</source>
        <extracomment>Title of the notice shown when a change made from the flower or the tray menu could not be written</extracomment>
        <translation>Sua alteração não foi salva</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Your desktop asks whether Orvalin may type</source>
        <comment>Notification title</comment>
        <translation>Seu ambiente de trabalho pergunta se o Orvalin pode digitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It asks at every start of Orvalin: it cannot keep your answer. Allow it, and Orvalin types the prompts you choose into your apps.</source>
        <comment>Notification text, while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Ele pergunta a cada início do Orvalin: não consegue guardar sua resposta. Permita, e o Orvalin digitará nos seus apps os prompts que você escolher.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The language was not changed</source>
        <comment>Notice title</comment>
        <translation>O idioma não foi alterado</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Until it is mended or replaced, what it holds is not shown.</source>
        <translation>Até que seja reparado ou substituído, o conteúdo dele não é mostrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new “%1” has been written in its place.</source>
        <translation>Um novo “%1” foi gravado no lugar dele.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A store file could not be read</source>
        <translation>Não foi possível ler um arquivo de dados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin could not read “%1” in %2 and kept a copy of it as “%3”. Nothing in the copy was changed.</source>
        <extracomment>%1 is a file name, %2 the folder that holds it, %3 the name of the copy kept aside</extracomment>
        <translation>O Orvalin não conseguiu ler “%1” em %2 e guardou uma cópia dele como “%3”. Nada foi alterado na cópia.</translation>
    </message>
</context>
<context>
    <name>AppIconChoice</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppIconChoice.cpp" line="+10"/>
        <source>Your flower</source>
        <comment>Dock icon choice</comment>
        <translation>Sua flor</translation>
    </message>
</context>
<context>
    <name>AppsTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppNameField.cpp" line="+13"/>
        <source>Name</source>
        <extracomment>Placeholder of the name field of an app on the Apps page</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppsTab.cpp" line="+51"/>
        <source>Add to my vanels</source>
        <translation>Adicionar aos meus vanels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only these vanels</source>
        <translation>Só estes vanels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In every app</source>
        <translation>Em todos os apps</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add App</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your apps</source>
        <extracomment>Section title of the Apps page, shown upper-case</extracomment>
        <translation>Seus apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vanels for one app. When that app is in front, its vanels are on your flower.</source>
        <translation>Vanels para um app. Quando esse app está em primeiro plano, os vanels dele ficam na sua flor.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No apps yet.</source>
        <translation>Nenhum app ainda.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These vanels are on your flower in every app.</source>
        <translation>Estes vanels ficam na sua flor em todos os apps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1, your flower shows only these vanels.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>No %1, sua flor mostra só estes vanels.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In %1, these vanels join your usual ones.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>No %1, estes vanels se juntam aos de sempre.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose App…</source>
        <translation>Escolher app…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For %1</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>Para %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change App…</source>
        <translation>Trocar app…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>VANELS FOR THIS APP</source>
        <extracomment>Heading above the vanels of one app on the Apps page</extracomment>
        <translation>VANELS PARA ESTE APP</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None yet.</source>
        <translation>Nenhum ainda.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Add Vanel</source>
        <translation>Adicionar vanel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Edit %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Editar %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Where these vanels show</source>
        <translation>Onde estes vanels aparecem</translation>
    </message>
</context>
<context>
    <name>ArrangeSheet</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/ArrangeSheet.cpp" line="+159"/>
        <source>Arrange your vanels</source>
        <comment>Sheet title</comment>
        <translation>Organize seus vanels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag a vanel up or down. The first is at the top of your flower and the rest go around clockwise.</source>
        <comment>Sheet note</comment>
        <translation>Arraste um vanel para cima ou para baixo. O primeiro fica no topo da flor e os demais seguem em sentido horário.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>BiometricLock</name>
    <message>
        <location filename="../OrvalinServices/Lock/BiometricLock.cpp" line="+9"/>
        <source>This device has no biometrics or passcode set up.</source>
        <comment>Shown to the customer</comment>
        <translation>Este dispositivo não tem biometria nem código de acesso configurados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not verify it was you.</source>
        <comment>Shown to the customer</comment>
        <translation>Não foi possível confirmar que era você.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>sua senha</translation>
    </message>
</context>
<context>
    <name>BuiltInAI</name>
    <message>
        <location filename="../OrvalinServices/AI/BuiltInAI.cpp" line="+51"/>
        <source>Improve needs an AI built into this computer. Copy the request instead.</source>
        <comment>Error message</comment>
        <translation>Melhorar precisa de uma IA integrada neste computador. Copie o pedido em vez disso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The built-in AI did not answer. Try again shortly.</source>
        <comment>Error message</comment>
        <translation>A IA integrada não respondeu. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The built-in AI sent back nothing to put in.</source>
        <comment>Error message</comment>
        <translation>A IA integrada não devolveu nada para inserir.</translation>
    </message>
</context>
<context>
    <name>ButtonSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/ButtonSection.cpp" line="+73"/>
        <source>The button stays put. Clicking it still opens your vanels.</source>
        <translation>O botão fica parado. Clicar nele ainda abre seus vanels.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the button anywhere on screen. It remembers where you left it.</source>
        <translation>Arraste o botão para qualquer lugar da tela. Ele lembra onde você o deixou.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Lock the button in place</source>
        <translation>Travar o botão no lugar</translation>
    </message>
</context>
<context>
    <name>ClaudeDesktopConfigFile</name>
    <message>
        <location filename="../OrvalinCore/MCP/ClaudeDesktopConfigFile.cpp" line="+26"/>
        <source>The settings file is too large.</source>
        <translation>O arquivo de configurações é grande demais.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The settings folder cannot be made.</source>
        <translation>Não é possível criar a pasta de configurações.</translation>
    </message>
</context>
<context>
    <name>ClipboardTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Clipboard/ClipboardTab.cpp" line="+66"/>
        <source>Your vanels show the newest %1. All %2 are listed here.</source>
        <extracomment>Clipboard history; %1 and %2 are numbers of copies (%1 the few shown on the flower, %2 all that are kept)</extracomment>
        <translation>Seus vanels mostram os %1 mais recentes. Todos os %2 estão listados aqui.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your desktop shows Orvalin the clipboard only while one of its windows is active: what you copy in other apps does not reach the history.</source>
        <extracomment>Clipboard history, where the desktop (GNOME without its X11 server, for one) shows the clipboard only to the app in front</extracomment>
        <translation>Seu ambiente de trabalho só mostra a área de transferência ao Orvalin enquanto uma das janelas dele está ativa: o que você copia em outros apps não chega ao histórico.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing copied yet. Copy something and it shows up here.</source>
        <translation>Nada copiado ainda. Copie algo e ele aparece aqui.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clipboard history</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you copy, ready to pick from your vanels or copy again from here. Kept in memory only and forgotten when you quit.</source>
        <translation>O que você copia, pronto para escolher nos seus vanels ou copiar de novo daqui. Fica só na memória e é esquecido quando você sai.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keep what I copy</source>
        <translation>Guardar o que eu copio</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Keep the last</source>
        <translation>Guardar os últimos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copies</source>
        <translation>itens copiados</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Remove from the history</source>
        <translation>Remover do histórico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove %1</source>
        <extracomment>Button&apos;s spoken name; %1 is the start of a copied text</extracomment>
        <translation>Remover %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Also copy what a vanel inserts</source>
        <translation>Copiar também o que um vanel insere</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Leaves it one paste away if it lands in the wrong window. It replaces whatever you had copied.</source>
        <extracomment>Shown in the interface</extracomment>
        <translation>Assim basta colar se ele cair na janela errada. Substitui o que você tinha copiado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When a vanel inserts</source>
        <translation>Quando um vanel insere</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>ConflictWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/ConflictWindowController.cpp" line="+40"/>
        <source>Sync</source>
        <extracomment>Title of the window that asks sync&apos;s questions</extracomment>
        <translation>Sincronização</translation>
    </message>
</context>
<context>
    <name>CrashReportMode</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportMode.cpp" line="+17"/>
        <source>Send a Report?</source>
        <comment>Window title</comment>
        <translation>Enviar um relatório?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Window title</comment>
        <translation>Relatar um bug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Window title</comment>
        <translation>Sugerir um recurso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send a report?</source>
        <comment>Heading</comment>
        <translation>Enviar um relatório?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Heading</comment>
        <translation>Relatar um bug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Heading</comment>
        <translation>Sugerir um recurso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin closed unexpectedly last time. Send a report and we can fix the problem.</source>
        <comment>Subtitle</comment>
        <translation>O Orvalin fechou inesperadamente da última vez. Envie um relatório e poderemos corrigir o problema.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell us what happened. Your report comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>Conte o que aconteceu. Seu relatório chega direto até nós.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tell us what you would like to see. Your idea comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>Conte o que você gostaria de ver. Sua ideia chega direto até nós.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What were you doing? (optional)</source>
        <comment>Text box label</comment>
        <translation>O que você estava fazendo? (opcional)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What happened?</source>
        <comment>Text box label</comment>
        <translation>O que aconteceu?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What should Orvalin do?</source>
        <comment>Text box label</comment>
        <translation>O que o Orvalin deveria fazer?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thanks. Your report is on its way.</source>
        <comment>Sent message</comment>
        <translation>Obrigado. Seu relatório está a caminho.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks. It&apos;s on its way.</source>
        <comment>Sent message</comment>
        <translation>Obrigado. Sua ideia está a caminho.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t Send</source>
        <comment>Button</comment>
        <translation>Não enviar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CrashReportService</name>
    <message>
        <location filename="../OrvalinServices/Reports/CrashReportService.cpp" line="+13"/>
        <source>That did not send. Check your connection and try again.</source>
        <comment>Crash report window, after sending failed</comment>
        <translation>Não foi possível enviar. Verifique sua conexão e tente novamente.</translation>
    </message>
</context>
<context>
    <name>CrashReportView</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportView.cpp" line="+132"/>
        <source>Email, if you&apos;d like a reply</source>
        <comment>Placeholder of the reply address</comment>
        <translation>E-mail, se quiser uma resposta</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>See what is sent</source>
        <comment>Disclosure title</comment>
        <translation>Ver o que é enviado</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Add a screenshot</source>
        <comment>Button</comment>
        <translation>Adicionar uma captura de tela</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Screenshot added</source>
        <comment>Label beside the picked screenshot</comment>
        <translation>Captura de tela adicionada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <comment>Button</comment>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Send</source>
        <comment>Button</comment>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending…</source>
        <comment>Shown while the report is sent</comment>
        <translation>Enviando…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>CrashReportWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/CrashReportWindowController.cpp" line="+25"/>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <comment>File dialog filter</comment>
        <translation>Imagens (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>That image could not be used</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Não foi possível usar essa imagem</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try a smaller picture, or a PNG or JPEG screenshot.</source>
        <comment>Alert body</comment>
        <translation>Tente uma imagem menor, ou uma captura de tela em PNG ou JPEG.</translation>
    </message>
</context>
<context>
    <name>DesignPreview</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignPreview.cpp" line="+28"/>
        <source>A preview of your vanels</source>
        <extracomment>Accessibility label of the ring preview on the Design page</extracomment>
        <translation>Uma prévia dos seus vanels</translation>
    </message>
</context>
<context>
    <name>DesignTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignTab.cpp" line="+32"/>
        <source>Your flower</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Sua flor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vanels</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Vanels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>O botão</translation>
    </message>
</context>
<context>
    <name>DesktopPresence</name>
    <message>
        <location filename="../OrvalinGlance/Desktop/DesktopPresence.cpp" line="+70"/>
        <source>%1: no desktop was found: no X server (DISPLAY) or Wayland compositor (WAYLAND_DISPLAY) answered.</source>
        <extracomment>Printed in a terminal when the program is started where no desktop runs; %1 is the program&apos;s name. Keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>%1: nenhum ambiente de trabalho foi encontrado: nenhum servidor X (DISPLAY) nem compositor Wayland (WAYLAND_DISPLAY) respondeu.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../OrvalinServices/Documents/DocumentReadError.cpp" line="+21"/>
        <source>“%1” was linked on another computer. Link it again on this computer to use it here.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” foi vinculado em outro computador. Vincule-o novamente neste computador para usá-lo aqui.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a regular file, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” não é um arquivo comum, então o Orvalin não o lê.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is larger than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>“%1” tem mais de %2 MB, então o Orvalin não o lê.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” holds more than %2 MB of text, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>“%1” contém mais de %2 MB de texto, então o Orvalin não o lê.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” unpacks to more than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name, %2 a number of megabytes</extracomment>
        <translation>“%1” passa de %2 MB ao ser descompactado, então o Orvalin não o lê.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is mostly formatting around very little text, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>“%1” é quase só formatação em volta de pouquíssimo texto, então o Orvalin não o lê.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is not a kind of document Orvalin reads. Use Markdown, plain text, Word, OpenDocument or rich text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” não é um tipo de documento que o Orvalin lê. Use Markdown, texto simples, Word, OpenDocument ou texto formatado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is in the older Word format, which Orvalin cannot read. Save it as .docx and link it again.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” está no formato antigo do Word, que o Orvalin não consegue ler. Salve-o como .docx e vincule-o novamente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” could not be read.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>Não foi possível ler “%1”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” holds no text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” não contém texto.</translation>
    </message>
</context>
<context>
    <name>ExecutionCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Execution/ExecutionCoordinator.cpp" line="+36"/>
        <source>%1 has an invalid template. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 tem um modelo inválido. Edite-o para corrigir.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Your selection was left out: the app holding your clipboard did not answer.</source>
        <comment>Shown after a vanel ran without the selected text, which could not be copied without losing what the clipboard held</comment>
        <translation>Sua seleção ficou de fora: o app que mantém sua área de transferência não respondeu.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 uses an action type this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 usa um tipo de ação que esta versão ainda não consegue executar.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Copied.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Copiado.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Choose an AI service and add your key in Settings, AI, to use %1.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>Escolha um serviço de IA e adicione sua chave em Configurações, IA, para usar %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The answer is on your clipboard: it could not be typed in.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>A resposta está na sua área de transferência: não foi possível digitá-la.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 needs the name of a Shortcut. Edit it to add one.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 precisa do nome de um atalho. Edite-o para adicionar um.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 runs a Shortcut, and Shortcuts are not available on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 executa um atalho, e o Atalhos não está disponível neste computador.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 opens an app that is not on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 abre um app que não está neste computador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open that app.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 não conseguiu abrir esse app.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has a link that does not look right. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 tem um link que não parece correto. Edite-o para corrigir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open its link.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 não conseguiu abrir o link.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 uses an action this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 usa uma ação que esta versão ainda não consegue executar.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/FeedbackQuestion.cpp" line="+29"/>
        <source>Enjoying Orvalin?</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Está gostando do Orvalin?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you share Orvalin with a friend? Tell us anything that needs fixing and we will fix it right away.</source>
        <comment>Alert body</comment>
        <translation>Você indicaria o Orvalin para um amigo? Conte para a gente qualquer coisa que precise de ajuste e vamos corrigir logo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Share with a friend</source>
        <comment>Alert button</comment>
        <translation>Compartilhar com um amigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let us know</source>
        <comment>Alert button</comment>
        <translation>Fale com a gente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not now</source>
        <comment>Alert button</comment>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>FlowerKind</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerKind.cpp" line="+74"/>
        <source>Daisy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Margarida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rose</source>
        <comment>Flower shape (the bloom, not the color pink), in the flower and color picker</comment>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunflower</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Girassol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lily</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Lírio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tulip</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Tulipa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherry blossom</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Flor de cerejeira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hibiscus</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Hibisco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plumeria</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Plumeria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget-me-not</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Miosótis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pansy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Amor-perfeito</translation>
    </message>
</context>
<context>
    <name>FlowerLookSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/FlowerLookSection.cpp" line="+176"/>
        <source>VANEL TYPE</source>
        <extracomment>Caption above the flower kinds on the Design page</extracomment>
        <translation>TIPO DE VANEL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR</source>
        <extracomment>Caption above the flower colours on the Design page</extracomment>
        <translation>COR</translation>
    </message>
</context>
<context>
    <name>FlowerTint</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerTint.cpp" line="+76"/>
        <source>Graphite</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Grafite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Amarelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Roxo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pink</source>
        <comment>Flower color (the color, not the Rose shape), in the flower and color picker</comment>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orange</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Laranja</translation>
    </message>
</context>
<context>
    <name>GeneralChoices</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralChoices.cpp" line="+101"/>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App icon</source>
        <translation>Ícone do app</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send prompts right away</source>
        <translation>Enviar prompts na hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses Return after your prompt goes in, so a chat box sends it without you pressing Return. A single vanel can also do this, in its editor.</source>
        <comment>Shown in the interface</comment>
        <translation>Pressiona Enter depois que o prompt é inserido, para que um chat o envie sem você precisar pressionar Enter. Um vanel também pode fazer isso sozinho, no editor dele.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide the flower in full-screen apps</source>
        <translation>Ocultar a flor em apps em tela cheia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your shortcut still opens your vanels.</source>
        <translation>Seu atalho continua abrindo seus vanels.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole prompt before inserting</source>
        <translation>Mostrar o prompt inteiro antes de inserir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click a vanel to read it first, then Insert or Copy.</source>
        <translation>Clique em um vanel para lê-lo primeiro e depois em Inserir ou Copiar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the flower open after inserting</source>
        <translation>Manter a flor aberta depois de inserir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>When nothing is selected</source>
        <translation>Quando nada estiver selecionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert the instruction on its own</source>
        <translation>Inserir só a instrução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use whatever is on the clipboard</source>
        <translation>Usar o que estiver na área de transferência</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open your vanels from the keyboard</source>
        <translation>Abrir seus vanels pelo teclado</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>If another app opens instead of your vanels, pick different keys.</source>
        <translation>Se outro app abrir em vez dos seus vanels, escolha outras teclas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where to find Orvalin</source>
        <translation>Onde encontrar o Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the panel</source>
        <translation>No painel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a button on screen</source>
        <translation>Como um botão na tela</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralTab.cpp" line="+52"/>
        <source>No folder chosen yet.</source>
        <translation>Nenhuma pasta escolhida ainda.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your devices</source>
        <translation>Seus dispositivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file with your vanels, your apps and your settings in it. Plain readable JSON, yours to keep with or without this app.</source>
        <translation>Um arquivo com seus vanels, seus apps e suas configurações. JSON simples e legível, seu para guardar com ou sem este app.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Carry my prompts through your sync folder</source>
        <translation>Levar meus prompts pela sua pasta sincronizada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer and your others, through your own sync folder.</source>
        <comment>Shown in the interface</comment>
        <translation>Este computador e os outros, pela sua própria pasta sincronizada.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Back Up...</source>
        <translation>Fazer backup...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Backup...</source>
        <translation>Abrir um backup...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or just your prompts, as Markdown: a heading for each one and its words underneath, the way most AI tools write them.</source>
        <comment>Shown in the interface</comment>
        <translation>Ou só seus prompts, em Markdown: um título para cada um e o texto embaixo, do jeito que a maioria das ferramentas de IA os escreve.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export as Markdown...</source>
        <translation>Exportar como Markdown...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Prompts...</source>
        <translation>Importar prompts...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>Esta parte do Orvalin não está disponível nesta versão.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your account</source>
        <translation>Sua conta</translation>
    </message>
</context>
<context>
    <name>GlanceText</name>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictModel.cpp" line="+21"/>
        <source>Your settings were changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Suas configurações foram alteradas em dois lugares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your settings</source>
        <extracomment>Sync questions, what is next: &quot;Next: your settings.&quot;</extracomment>
        <translation>suas configurações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading; a vanel set is a board of vanels</extracomment>
        <translation>Um conjunto de vanels foi alterado em dois lugares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a vanel set</source>
        <extracomment>Sync questions, what is next: &quot;Next: a vanel set.&quot;</extracomment>
        <translation>um conjunto de vanels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Um conjunto de vanels foi alterado em dois lugares</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n vanel sets were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n conjunto de vanels foi alterado em dois lugares</numerusform>
            <numerusform>%n conjuntos de vanels foram alterados em dois lugares</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Um pacote foi alterado em dois lugares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a pack</source>
        <extracomment>Sync questions, what is next: &quot;Next: a pack.&quot;</extracomment>
        <translation>um pacote</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Um pacote foi alterado em dois lugares</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n packs were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n pacote foi alterado em dois lugares</numerusform>
            <numerusform>%n pacotes foram alterados em dois lugares</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Um prompt foi alterado em dois lugares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a prompt</source>
        <extracomment>Sync questions, what is next: &quot;Next: a prompt.&quot;</extracomment>
        <translation>um prompt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Um prompt foi alterado em dois lugares</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n prompt foi alterado em dois lugares</numerusform>
            <numerusform>%n prompts foram alterados em dois lugares</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One thing was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Uma coisa foi alterada em dois lugares</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n things were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n coisa foi alterada em dois lugares</numerusform>
            <numerusform>%n coisas foram alteradas em dois lugares</numerusform>
        </translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Next: %@.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;</extracomment>
        <translation>A seguir: %@.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Next: %@, then %n more.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;; %n how many questions follow it</extracomment>
        <translation>
            <numerusform>A seguir: %@ e mais %n.</numerusform>
            <numerusform>A seguir: %@ e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictView.cpp" line="+99"/>
        <source>%lld of %lld</source>
        <comment>Sync questions, which question this is</comment>
        <extracomment>The first %lld is the question shown, the second how many there are</extracomment>
        <translation>%lld de %lld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Some vanels are on your flower twice</source>
        <comment>Twin vanels heading</comment>
        <translation>Alguns vanels estão duas vezes na sua flor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick the one to keep. The other is discarded on every device, so take a moment over it.</source>
        <comment>Sync conflict screen, instruction</comment>
        <translation>Escolha qual manter. O outro é descartado em todos os dispositivos, então pense com calma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sync brought in a second copy of these. Remove Extra Copies keeps one of each.</source>
        <comment>Twin vanels explanation</comment>
        <translation>A sincronização trouxe uma segunda cópia destes. Remover cópias extras mantém um de cada.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Keep Both</source>
        <comment>Twin vanels: leave them as they are</comment>
        <translation>Manter os dois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Extra Copies</source>
        <comment>Twin vanels: remove the doubles</comment>
        <translation>Remover cópias extras</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decide later</source>
        <translation>Decidir depois</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <comment>Sync questions: on to the next question</comment>
        <translation>Próxima</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep what I chose</source>
        <translation>Manter o que escolhi</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/SyncStepsView.cpp" line="+42"/>
        <source>Sync across all your devices</source>
        <comment>Sync steps title</comment>
        <translation>Sincronize em todos os seus dispositivos</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install Orvalin on your other device and sign in with the same account.</source>
        <comment>Sync steps</comment>
        <translation>Instale o Orvalin no seu outro dispositivo e entre com a mesma conta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the new device, scan the QR code from Add a Device with a QR Code on a device you already use, or type your recovery code.</source>
        <comment>Sync steps</comment>
        <translation>No dispositivo novo, escaneie o código QR de Adicionar um dispositivo com um código QR em um dispositivo que você já usa, ou digite seu código de recuperação.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your prompts then sync on their own, encrypted on each device before they leave it.</source>
        <comment>Sync steps</comment>
        <translation>Depois disso, seus prompts sincronizam sozinhos, criptografados em cada dispositivo antes de saírem dele.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the full guide on %@</source>
        <comment>Sync steps link</comment>
        <extracomment>%@ is a web site&apos;s host name</extracomment>
        <translation>Leia o guia completo em %@</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%lld</source>
        <extracomment>A step&apos;s number in a list of steps</extracomment>
        <translation>%lld</translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinGlance/Sync/TwinList.cpp" line="+36"/>
        <source>%n copies</source>
        <comment>How many times a vanel is on the flower</comment>
        <extracomment>%n is how many times the vanel is on the flower, always 2 or more</extracomment>
        <translation>
            <numerusform>%n cópia</numerusform>
            <numerusform>%n cópias</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/CopyFlash.cpp" line="+30"/>
        <source>Copied %@.</source>
        <comment>Widget, after a vanel was copied; %@ is its name</comment>
        <translation>%@ copiado.</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/VanelListView.cpp" line="+45"/>
        <source>Open Orvalin once to set this up.</source>
        <translation>Abra o Orvalin uma vez para configurar isto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Orvalin once and your prompts appear here.</source>
        <translation>Abra o Orvalin uma vez e seus prompts aparecem aqui.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/PeekCard.cpp" line="+56"/>
        <source>Insert</source>
        <comment>Peek card button</comment>
        <translation>Inserir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <comment>Peek card button</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>the text you selected</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>o texto que você selecionou</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you copied</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>o que você copiou</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app you are in</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>o app em que você está</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/RadialMenuView.cpp" line="+552"/>
        <source>Goes back to your actions</source>
        <comment>Flower button hint</comment>
        <translation>Volta para suas ações</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes your actions</source>
        <comment>Flower button hint</comment>
        <translation>Fecha suas ações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens your actions</source>
        <comment>Flower button hint</comment>
        <translation>Abre suas ações</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Edit %@...</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>Editar %@…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duplicate</source>
        <comment>Context menu item on a vanel</comment>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide %@</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>Ocultar %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opens %@</source>
        <comment>Accessibility hint of a group on the flower</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>Abre %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inserts the %@ instruction</source>
        <comment>Accessibility hint of a vanel</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Insere a instrução %@</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/VanelPreviewView.cpp" line="+27"/>
        <source>What is inside %@</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>O que há dentro de %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What %@ types over your selection</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>O que %@ digita sobre sua seleção</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ copies</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>O que %@ copia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>O link que %@ abre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The app %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>O app que %@ abre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Shortcut %@ runs</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>O atalho que %@ executa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ types</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>O que %@ digita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing yet. Edit a prompt and choose %@ under Group.</source>
        <comment>Preview of an empty group; %@ is the group&apos;s name, Group the editor&apos;s group picker</comment>
        <translation>Nada ainda. Edite um prompt e escolha %@ em Grupo.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>From %@</source>
        <comment>Vanel preview document</comment>
        <extracomment>%@ is the linked document&apos;s file name</extracomment>
        <translation>De %@</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Flower/InnerRings.cpp" line="+28"/>
        <source>Nothing is in %@ yet. Add prompts to it in Settings.</source>
        <comment>Error message</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>Ainda não há nada em %@. Adicione prompts a ele em Configurações.</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/CopyVanelIntent.cpp" line="+25"/>
        <source>Copy prompt</source>
        <comment>Title of the desktop widget&apos;s copy action</comment>
        <translation>Copiar prompt</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/main.cpp" line="+64"/>
        <source>Orvalin</source>
        <comment>Desktop widget&apos;s name</comment>
        <translation>Orvalin</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/VanelRowButton.cpp" line="+19"/>
        <source>Copy %@</source>
        <comment>Desktop widget, a vanel&apos;s button</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Copiar %@</translation>
    </message>
</context>
<context>
    <name>HelpList</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/HelpList.cpp" line="+30"/>
        <source>Sync Across All Devices and Platforms…</source>
        <translation>Sincronizar em todos os dispositivos e plataformas…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rate Orvalin</source>
        <translation>Avaliar o Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit Website</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <translation>Guia de boas-vindas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request…</source>
        <translation>Sugerir um recurso…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <translation>Relatar um bug…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Share Orvalin…</source>
        <translation>Compartilhar o Orvalin…</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match device</source>
        <translation>Igual ao dispositivo</translation>
    </message>
</context>
<context>
    <name>HotkeyCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/HotkeyCoordinator.cpp" line="+49"/>
        <source>No key opens the flower yet: in the desktop&apos;s keyboard shortcut settings, give Orvalin&apos;s &quot;Open the flower&quot; a key.</source>
        <comment>Shown to the customer</comment>
        <translation>Nenhuma tecla abre a flor ainda: nas configurações de atalhos de teclado do ambiente de trabalho, atribua uma tecla a &quot;Abrir a flor&quot; do Orvalin.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 is taken by another program. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>%1 está em uso por outro programa. Escolha outro atalho nas configurações.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not on this keyboard. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>%1 não existe neste teclado. Escolha outro atalho nas configurações.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This desktop binds shortcuts itself: in its keyboard settings, bind %1 to the command &quot;orvalin --summon&quot;.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; keep &quot;orvalin --summon&quot; as it is</extracomment>
        <translation>Este ambiente de trabalho gerencia os atalhos por conta própria: nas configurações de teclado dele, associe %1 ao comando &quot;orvalin --summon&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This desktop binds shortcuts itself: add this line to its settings to open the flower with %1:
%2</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; %2 is a line of the desktop&apos;s configuration file, kept as it is</extracomment>
        <translation>Este ambiente de trabalho gerencia os atalhos por conta própria: adicione esta linha às configurações dele para abrir a flor com %1:
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shortcuts need an X11 session; %1 cannot open the flower here.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Os atalhos precisam de uma sessão X11; o %1 não consegue abrir a flor aqui.</translation>
    </message>
</context>
<context>
    <name>HowHeard</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/HowHeard.cpp" line="+20"/>
        <source>The store</source>
        <comment>How did you hear: answer</comment>
        <translation>A loja</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Google or another search engine</source>
        <comment>How did you hear: answer</comment>
        <translation>Google ou outro buscador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A friend or coworker</source>
        <comment>How did you hear: answer</comment>
        <translation>Um amigo ou colega de trabalho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reddit, X or another social site</source>
        <comment>How did you hear: answer</comment>
        <translation>Reddit, X ou outra rede social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An AI chat like ChatGPT or Claude</source>
        <comment>How did you hear: answer</comment>
        <translation>Um chat de IA como ChatGPT ou Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Hunt or an app directory</source>
        <comment>How did you hear: answer</comment>
        <translation>Product Hunt ou um diretório de apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somewhere else</source>
        <comment>How did you hear: answer</comment>
        <translation>Outro lugar</translation>
    </message>
</context>
<context>
    <name>ImprovePrompt</name>
    <message>
        <location filename="../OrvalinCore/AI/ImprovePrompt.cpp" line="+85"/>
        <source>Improve uses your own AI key, so the better prompt comes from the model you chose.</source>
        <translation>Melhorar usa sua própria chave de IA, então o prompt melhorado vem do modelo que você escolheu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Improve uses the AI built into this device. Your prompt stays on the device.</source>
        <translation>Melhorar usa a IA integrada neste dispositivo. Seu prompt não sai do dispositivo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy the request, paste it into ChatGPT or Gemini, then paste the better prompt back here.</source>
        <translation>Copie o pedido, cole no ChatGPT ou no Gemini e depois cole aqui o prompt melhorado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copied. Paste it into ChatGPT or Gemini.</source>
        <translation>Copiado. Cole no ChatGPT ou no Gemini.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or copy the request and paste it into ChatGPT or Gemini.</source>
        <translation>Ou copie o pedido e cole no ChatGPT ou no Gemini.</translation>
    </message>
</context>
<context>
    <name>InsertionError</name>
    <message>
        <location filename="../OrvalinServices/Text/InsertionError.cpp" line="+10"/>
        <source>No app to insert into. Click into an app, then try again.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Nenhum app para inserir. Clique em um app e tente novamente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied. Press Ctrl V to paste.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Copiado. Pressione Ctrl V para colar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused while a password field is active.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Pausado enquanto um campo de senha estiver ativo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You switched apps, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Você trocou de app, então o prompt está na sua área de transferência. Pressione Ctrl V para colá-lo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin&apos;s window kept the keyboard, so the prompt is on your clipboard. Click into your app and press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer, when the keyboard stayed with Orvalin&apos;s own window after a vanel was chosen, so nothing was typed into the user&apos;s app.</extracomment>
        <translation>A janela do Orvalin ficou com o teclado, então o prompt está na sua área de transferência. Clique no seu app e pressione Ctrl V para colá-lo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Typing stopped, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>A digitação parou, então o prompt está na sua área de transferência. Pressione Ctrl V para colá-lo.</translation>
    </message>
</context>
<context>
    <name>KeyValueSyncTransport</name>
    <message>
        <location filename="../OrvalinServices/Sync/KeyValueSyncTransport.cpp" line="+110"/>
        <source>Your sync folder has counted as many changes as it can. Choose a new, empty sync folder in Settings to go on syncing.</source>
        <extracomment>Status line: the sync folder&apos;s count of changes cannot go higher</extracomment>
        <translation>Sua pasta sincronizada já contou todas as alterações que consegue. Escolha uma pasta sincronizada nova e vazia em Configurações para continuar sincronizando.</translation>
    </message>
</context>
<context>
    <name>KeyboardLayout</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/KeyboardLayout.cpp" line="+9"/>
        <source>Flower</source>
        <comment>Keyboard layout choice</comment>
        <translation>Flor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half</source>
        <comment>Keyboard layout choice: half a flower</comment>
        <translation>Meia flor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows</source>
        <comment>Keyboard layout choice</comment>
        <translation>Linhas</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../Platform/SecretServiceKeychain.cpp" line="+135"/>
        <source>No keyring is running on this computer, so nothing was saved. Start your desktop&apos;s keyring and try again.</source>
        <translation>Nenhum chaveiro está em execução neste computador, então nada foi salvo. Inicie o chaveiro do seu ambiente de trabalho e tente novamente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyring is locked and was not unlocked, so nothing was saved. Unlock it and try again.</source>
        <translation>O chaveiro está bloqueado e não foi desbloqueado, então nada foi salvo. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The keyring did not answer within %1 seconds, so it may not have been saved. If it asks for its password, unlock it and try again.</source>
        <extracomment>%1 is a whole number of seconds</extracomment>
        <translation>O chaveiro não respondeu em %1 segundos, então talvez não tenha sido salvo. Se ele pedir a senha, desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The keyring did not save it: %1</source>
        <extracomment>%1 is the keyring&apos;s own reason, often in English</extracomment>
        <translation>O chaveiro não salvou: %1</translation>
    </message>
</context>
<context>
    <name>Localized</name>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/DefaultVanels.cpp" line="+12"/>
        <source>Research</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Research the following thoroughly. Identify important facts, context, evidence, contradictions, risks, and anything else necessary to understand it properly.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Pesquise a fundo o texto a seguir. Identifique fatos importantes, contexto, evidências, contradições, riscos e tudo o mais que for necessário para entendê-lo bem.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rewrite</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Reescrever</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rewrite the following to improve clarity, structure and readability while preserving the intended meaning.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Reescreva o texto a seguir para melhorar a clareza, a estrutura e a legibilidade, preservando o sentido original.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shorten</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Encurtar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the following significantly more concise without removing important information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Deixe o texto a seguir bem mais conciso sem remover informações importantes.

{{selection}}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Explain</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Explicar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explain the following clearly and simply. Assume I am intelligent but unfamiliar with the subject.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Explique o texto a seguir de forma clara e simples. Considere que sou inteligente, mas não conheço o assunto.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Summarize</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Resumir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summarize the following. Preserve the most important facts, conclusions and actionable information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Resuma o texto a seguir. Preserve os fatos, as conclusões e as informações práticas mais importantes.

{{selection}}</translation>
    </message>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/Vanel.cpp" line="+17"/>
        <source>Clipboard</source>
        <extracomment>Name of the vanel that opens the clipboard history, and of the clipboard&apos;s ring</extracomment>
        <translation>Área de transferência</translation>
    </message>
</context>
<context>
    <name>LockDelay</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/LockDelay.cpp" line="+22"/>
        <source>every time</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>toda vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a minute</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>depois de um minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after five minutes</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>depois de cinco minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after an hour</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>depois de uma hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>when I quit Orvalin</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>ao sair do Orvalin</translation>
    </message>
</context>
<context>
    <name>LockGate</name>
    <message>
        <location filename="../OrvalinAppKit/Lock/LockGate.cpp" line="+23"/>
        <source>Orvalin is locked</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>O Orvalin está bloqueado</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The lock cannot work on this computer: it has no way to check your password here.</source>
        <comment>Shown to the customer</comment>
        <translation>O bloqueio não funciona neste computador: aqui não há como verificar sua senha.</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowController.cpp" line="+102"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>Esta parte do Orvalin não está disponível nesta versão.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your change was not saved</source>
        <translation>Sua alteração não foi salva</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+415"/>
        <location line="+51"/>
        <location line="+32"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="+81"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="+94"/>
        <location line="+80"/>
        <location line="+120"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerHelp.cpp" line="+49"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-404"/>
        <source>add a prompt</source>
        <translation>adicionar um prompt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>add a workflow</source>
        <translation>adicionar um fluxo de trabalho</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>You have the latest prompts.</source>
        <extracomment>Notice on the Packs tab after a check that found nothing new</extracomment>
        <translation>Você tem os prompts mais recentes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remove %1?</source>
        <extracomment>Alert title; %1 is a prompt pack&apos;s name</extracomment>
        <translation>Remover %1?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</source>
        <extracomment>%n is how many prompts the pack added, %1 the pack&apos;s name</extracomment>
        <translation>
            <numerusform>O prompt de %1 também será removido. Os prompts que você escreveu ficam onde estão. Você pode adicionar %1 de novo depois.</numerusform>
            <numerusform>Os %n prompts de %1 também serão removidos. Os prompts que você escreveu ficam onde estão. Você pode adicionar %1 de novo depois.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete the account for %1?</source>
        <extracomment>%1 is the account&apos;s e-mail address</extracomment>
        <translation>Excluir a conta de %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+233"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="+120"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="-149"/>
        <location line="+62"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>open Orvalin settings</source>
        <translation>abrir as configurações do Orvalin</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>The language was not changed</source>
        <translation>O idioma não foi alterado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>edit your prompts</source>
        <translation>editar seus prompts</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 belongs to a pack</source>
        <extracomment>Alert title; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 pertence a um pacote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack prompts refresh whenever we improve them. Make a copy of your own and you can change it however you like.</source>
        <translation>Os prompts de pacotes são atualizados sempre que os melhoramos. Faça uma cópia sua e você poderá alterá-la como quiser.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make a Copy</source>
        <translation>Fazer uma cópia</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The copy was not made</source>
        <translation>A cópia não foi feita</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>change your prompts</source>
        <translation>alterar seus prompts</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vanel was not changed</source>
        <translation>O vanel não foi alterado</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New Prompts in %1…</source>
        <extracomment>Menu item. %1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>Novos prompts em %1…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="-16"/>
        <source>The MCP server comes with the download from %1.</source>
        <extracomment>%1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>O servidor MCP vem no download de %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Orvalin to Claude Desktop?</source>
        <translation>Adicionar o Orvalin ao Claude Desktop?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claude Desktop will be able to list your prompts and use them. Its settings file is changed, and a copy of it as it was is kept beside it. Quit and reopen Claude Desktop afterwards.</source>
        <translation>O Claude Desktop poderá listar seus prompts e usá-los. O arquivo de configurações dele será alterado, e uma cópia do original fica guardada ao lado. Depois, feche e abra o Claude Desktop de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Added. Quit and reopen Claude Desktop, then your prompts are in its prompt list.</source>
        <translation>Adicionado. Feche e abra o Claude Desktop de novo, e seus prompts estarão na lista de prompts dele.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Claude Desktop&apos;s settings file has a layout Orvalin leaves alone. Use Copy Setup for Other Apps instead.</source>
        <translation>O arquivo de configurações do Claude Desktop tem uma estrutura em que o Orvalin não mexe. Use Copiar configuração para outros apps em vez disso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not change Claude Desktop&apos;s settings: %1</source>
        <extracomment>%1 is the system&apos;s reason, often in English</extracomment>
        <translation>Não foi possível alterar as configurações do Claude Desktop: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not installed on this computer. Install it, then press this again.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>%1 não está instalado neste computador. Instale-o e depois clique aqui de novo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is asking to add Orvalin. Say yes there.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>%1 está pedindo para adicionar o Orvalin. Confirme lá.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied. Paste it into a terminal, then start Codex.</source>
        <translation>Copiado. Cole em um terminal e depois inicie o Codex.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste it into your AI&apos;s chat and send it.</source>
        <translation>Cole no chat da sua IA e envie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Orvalin to your MCP servers so you can use my prompts. Here is the setup:</source>
        <translation>Adicione o Orvalin aos seus servidores MCP para que você possa usar meus prompts. Esta é a configuração:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your %1 key could not be saved in the keyring: %2</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic; %2 the keyring&apos;s reason, often in English</extracomment>
        <translation>Não foi possível salvar sua chave do %1 no chaveiro: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your %1 key is saved in this computer&apos;s keyring.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>Sua chave do %1 está salva no chaveiro deste computador.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your %1 key is removed.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>Sua chave do %1 foi removida.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 did not accept that key. Check it and save it again.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>%1 não aceitou essa chave. Confira e salve novamente.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="-2"/>
        <source>Your apps were not changed</source>
        <translation>Seus apps não foram alterados</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This app has no vanels, so only the app goes.</source>
        <extracomment>Alert body</extracomment>
        <translation>Este app não tem vanels, então só o app é removido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The 1 vanel on it goes too, for good.</source>
        <extracomment>Alert body</extracomment>
        <translation>O vanel dele também é removido, para sempre.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The %n vanels on it go too, for good.</source>
        <extracomment>Alert body; %n is how many vanels the app&apos;s set holds</extracomment>
        <translation>
            <numerusform>O vanel dele também é removido, para sempre.</numerusform>
            <numerusform>Os %n vanels dele também são removidos, para sempre.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete %1?</source>
        <extracomment>Alert title, one line, no full stop; %1 is the name of an app&apos;s set of vanels</extracomment>
        <translation>Excluir %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <comment>Alert button</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <comment>Alert button</comment>
        <translation>Manter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>add a vanel</source>
        <translation>adicionar um vanel</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="-178"/>
        <source>Markdown (*.md)</source>
        <comment>File dialog filter; keep the pattern in brackets</comment>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Prompts (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)</source>
        <comment>File dialog filter; keep the patterns in brackets</comment>
        <translation>Prompts (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All files (*)</source>
        <comment>File dialog filter; keep the pattern in brackets</comment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Orvalin Backup.json</source>
        <comment>Suggested file name</comment>
        <translation>Backup do Orvalin.json</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back Up</source>
        <comment>Title of the window in which a backup is saved</comment>
        <translation>Fazer backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels, your apps, and how you have Orvalin set up.</source>
        <translation>Seus vanels, seus apps e como você configurou o Orvalin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not save that backup</source>
        <translation>Não foi possível salvar esse backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+71"/>
        <source>Your vanels are untouched. %1</source>
        <extracomment>%1 is a sentence that says why the backup could not be saved</extracomment>
        <translation>Seus vanels continuam intactos. %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Open a Backup</source>
        <comment>Title of the window in which a backup is chosen</comment>
        <translation>Abrir um backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Orvalin backup, or a file somebody shared with you.</source>
        <translation>Um backup do Orvalin ou um arquivo que alguém compartilhou com você.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What should happen to what you have now?</source>
        <translation>O que deve acontecer com o que você tem agora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Putting it back replaces your vanels, your apps and your settings with the ones in this file. Adding keeps everything you have and puts the file&apos;s vanels alongside it.</source>
        <translation>Restaurar substitui seus vanels, seus apps e suas configurações pelos deste arquivo. Adicionar mantém tudo o que você tem e coloca os vanels do arquivo junto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Alongside</source>
        <translation>Adicionar aos atuais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put It Back</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>We could not read that file</source>
        <translation>Não foi possível ler esse arquivo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Put back</source>
        <translation>Restaurado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin Prompts.md</source>
        <comment>Suggested file name</comment>
        <translation>Prompts do Orvalin.md</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as Markdown</source>
        <comment>Title of the window in which the prompts are saved as Markdown</comment>
        <translation>Exportar como Markdown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts, a heading for each, readable by any AI tool.</source>
        <translation>Seus prompts, com um título para cada um, legíveis por qualquer ferramenta de IA.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We could not save those prompts</source>
        <translation>Não foi possível salvar esses prompts</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import your prompts</source>
        <translation>Importe seus prompts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a Markdown, text, Word, RTF, OpenDocument, Excel, CSV or JSON file. Or copy a note from OneNote, Google Keep or your notes app and paste it here. Put each prompt&apos;s name on its own line with its words underneath, and a group&apos;s name above its prompts.</source>
        <translation>Escolha um arquivo Markdown, de texto, Word, RTF, OpenDocument, Excel, CSV ou JSON. Ou copie uma nota do OneNote, do Google Keep ou do seu app de notas e cole aqui. Coloque o nome de cada prompt em uma linha própria com o texto embaixo, e o nome de um grupo acima dos prompts dele.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a File...</source>
        <translation>Escolher um arquivo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste What I Copied</source>
        <translation>Colar o que copiei</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>import prompts</source>
        <translation>importar prompts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import Prompts</source>
        <comment>Title of the window in which a file of prompts is chosen</comment>
        <translation>Importar prompts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prompts in Markdown, text, Word, RTF, Excel, CSV or JSON.</source>
        <translation>Prompts em Markdown, texto, Word, RTF, Excel, CSV ou JSON.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That file could not be opened</source>
        <translation>Não foi possível abrir esse arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin reads Markdown, text, Word, RTF, OpenDocument, Excel, CSV and JSON.</source>
        <translation>O Orvalin lê Markdown, texto, Word, RTF, OpenDocument, Excel, CSV e JSON.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is nothing copied yet</source>
        <translation>Nada foi copiado ainda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the note with your prompts, select all of it, copy it, then choose Paste What I Copied.</source>
        <translation>Abra a nota com seus prompts, selecione tudo, copie e escolha Colar o que copiei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pasted prompts</source>
        <translation>Prompts colados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There were no prompts in that</source>
        <translation>Não havia prompts aí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put each prompt&apos;s name on its own line with its words underneath, or give it a heading like ## Summarize.</source>
        <translation>Coloque o nome de cada prompt em uma linha própria com o texto embaixo, ou dê a ele um título como ## Resumir.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your prompts were not imported</source>
        <translation>Seus prompts não foram importados</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Added 1 prompt</source>
        <translation>1 prompt adicionado</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Added %n prompts</source>
        <translation>
            <numerusform>%n prompt adicionado</numerusform>
            <numerusform>%n prompts adicionados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In 1 group.</source>
        <translation>Em 1 grupo.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In %n groups.</source>
        <extracomment>%n is how many groups the added prompts are in</extracomment>
        <translation>
            <numerusform>Em %n grupo.</numerusform>
            <numerusform>Em %n grupos.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerHelp.cpp" line="+31"/>
        <source>On this computer</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>Neste computador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On your iPhone</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>No seu iPhone</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerSyncFolder.cpp" line="+18"/>
        <source>Choose Your Sync Folder</source>
        <comment>Title</comment>
        <translation>Escolha sua pasta sincronizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder your file-sync tool shares between your computers.</source>
        <translation>Uma pasta que sua ferramenta de sincronização de arquivos compartilha entre seus computadores.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/CheckForUpdatesAction.cpp" line="+12"/>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/MainMenu.cpp" line="+87"/>
        <location line="+1"/>
        <source>About Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Sobre o Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin %1</source>
        <comment>About box; %1 is the version</comment>
        <extracomment>%1 is a version, such as 2.4</extracomment>
        <translation>Orvalin %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings...</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Configurações...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Ocultar o Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Sair do Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Janela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Orvalin Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Ajuda do Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to Us</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Fale conosco</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/HeardPage.cpp" line="+86"/>
        <source>How did you hear about Orvalin?</source>
        <comment>Walkthrough window</comment>
        <translation>Como você conheceu o Orvalin?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick one. It helps us find more people like you.</source>
        <comment>Walkthrough window</comment>
        <translation>Escolha uma opção. Isso nos ajuda a encontrar mais pessoas como você.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/LockPage.cpp" line="+25"/>
        <source>Lock your prompts</source>
        <comment>Walkthrough window</comment>
        <translation>Bloqueie seus prompts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Require %1</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock switch; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>Exigir %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>your password</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page, fills %1 in &quot;Require %1&quot; and &quot;Orvalin asks for %1 before...&quot;</extracomment>
        <translation>sua senha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin asks for %1 before the flower opens, before Orvalin opens, or before your prompts change.</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>O Orvalin pede %1 antes de a flor abrir, antes de o Orvalin abrir ou antes de seus prompts mudarem.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/MakeItYoursPage.cpp" line="+195"/>
        <source>Make it yours</source>
        <comment>Walkthrough window</comment>
        <translation>Deixe do seu jeito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a flower and a color. You can change them any time in Settings.</source>
        <comment>Walkthrough window</comment>
        <translation>Escolha uma flor e uma cor. Você pode mudá-las quando quiser em Configurações.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/OnboardingView.cpp" line="+117"/>
        <source>Done</source>
        <comment>Walkthrough window</comment>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <comment>Walkthrough window</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionPage.cpp" line="+30"/>
        <source>Orvalin works through two plain desktop features: the Services menu and the clipboard.</source>
        <comment>Walkthrough window</comment>
        <translation>O Orvalin funciona com dois recursos simples do ambiente de trabalho: o menu Serviços e a área de transferência.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give Open in Orvalin its own shortcut in your desktop&apos;s keyboard settings, to open your vanels from the keyboard.</source>
        <comment>Walkthrough window</comment>
        <translation>Dê a Abrir no Orvalin um atalho próprio nas configurações de teclado do seu ambiente de trabalho, para abrir seus vanels pelo teclado.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>What you select and type goes only to the app you are in.</source>
        <comment>Walkthrough window</comment>
        <translation>O que você seleciona e digita vai só para o app em que você está.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts stay on this computer, or sync encrypted with a code only you have.</source>
        <comment>Walkthrough window</comment>
        <translation>Seus prompts ficam neste computador ou sincronizam criptografados com um código que só você tem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin steps aside whenever a password field is open.</source>
        <comment>Walkthrough window</comment>
        <translation>O Orvalin sai do caminho sempre que um campo de senha está aberto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your desktop asks again at every start of Orvalin: it cannot keep your answer.</source>
        <comment>Walkthrough window, under the permission; the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Seu ambiente de trabalho pergunta de novo a cada início do Orvalin: ele não consegue guardar sua resposta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your desktop is asking now: answer its question to let Orvalin type.</source>
        <comment>Walkthrough window, in place of the button while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Seu ambiente de trabalho está perguntando agora: responda à pergunta para o Orvalin poder digitar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open Privacy Settings</source>
        <comment>Walkthrough window</comment>
        <translation>Abrir configurações de privacidade</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/TryItPage.cpp" line="+25"/>
        <source>Try it now</source>
        <comment>Walkthrough window</comment>
        <translation>Experimente agora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a vanel. Its prompt joins the note, and the answer shows below.</source>
        <comment>Walkthrough window</comment>
        <translation>Clique em um vanel. O prompt dele se junta à nota, e a resposta aparece embaixo.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WelcomePage.cpp" line="+19"/>
        <source>Welcome to Orvalin</source>
        <comment>Walkthrough window</comment>
        <translation>Boas-vindas ao Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each vanel holds a prompt you use often. Click the flower, pick a vanel, and the prompt lands right where you are typing.</source>
        <comment>Walkthrough window</comment>
        <translation>Cada vanel guarda um prompt que você usa com frequência. Clique na flor, escolha um vanel e o prompt vai direto para onde você está digitando.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or press %1 in any app to open your vanels.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Ou pressione %1 em qualquer app para abrir seus vanels.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WidgetsPage.cpp" line="+28"/>
        <source>On your desktop</source>
        <comment>Walkthrough window</comment>
        <translation>Na sua área de trabalho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels sit in a widget. Click one to copy its prompt.</source>
        <comment>Walkthrough window</comment>
        <translation>Seus vanels ficam em um widget. Clique em um para copiar o prompt dele.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open %1 from your applications menu, or run %2.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is the desktop widget&apos;s name in the applications menu; %2 the command that starts it, kept as it is</extracomment>
        <translation>Abra o %1 pelo menu de aplicativos ou execute %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/OnboardingWindowController.cpp" line="+169"/>
        <source>Welcome to Orvalin</source>
        <comment>Title</comment>
        <translation>Boas-vindas ao Orvalin</translation>
    </message>
</context>
<context>
    <name>OrvalinService</name>
    <message>
        <location filename="../OrvalinCommand/AppBus.cpp" line="+8"/>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-3"/>
        <source>Select some text first, then choose Open in Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>Selecione um texto primeiro e depois escolha Abrir no Orvalin.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Execution/OrvalinService.cpp" line="+46"/>
        <source>No vanel gave a text; the selection stays as it is.</source>
        <comment>Shown to the customer</comment>
        <translation>Nenhum vanel retornou texto; a seleção fica como está.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected text is too long for Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>O texto selecionado é longo demais para o Orvalin.</translation>
    </message>
</context>
<context>
    <name>OwnerCheck</name>
    <message>
        <location filename="../Platform/Linux/PamOwnerCheck.cpp" line="+82"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>sua senha</translation>
    </message>
</context>
<context>
    <name>OwnerPasswordDialog</name>
    <message>
        <location filename="../OrvalinUI/Lock/OwnerPasswordDialog.cpp" line="+16"/>
        <source>Orvalin</source>
        <comment>Window title of the password question</comment>
        <translation>Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter your password to allow this.</source>
        <comment>Below the reason</comment>
        <translation>Digite sua senha para permitir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password</source>
        <comment>Placeholder of the password field</comment>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow</source>
        <comment>Button that sends the password</comment>
        <translation>Permitir</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Orvalin is trying to %1.</source>
        <comment>The reason completes the sentence</comment>
        <extracomment>%1 is the reason, a phrase that completes the sentence, such as &quot;open the flower&quot;</extracomment>
        <translation>O Orvalin está tentando %1.</translation>
    </message>
</context>
<context>
    <name>PackCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCoordinator.cpp" line="+144"/>
        <source>New prompts arrived in %1.</source>
        <extracomment>%1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>Novos prompts chegaram em %1.</translation>
    </message>
</context>
<context>
    <name>PackService</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCatalogue.cpp" line="+12"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Não foi possível conectar a %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack arrived damaged. We will look into it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Esse pacote chegou danificado. Vamos verificar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack has been retired.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Esse pacote foi descontinuado.</translation>
    </message>
</context>
<context>
    <name>PackStatus</name>
    <message>
        <location filename="../OrvalinCore/Models/Packs/PackStatus.cpp" line="+14"/>
        <source>We could not get the latest update. %1</source>
        <extracomment>Pack status line; %1 is a sentence that says why</extracomment>
        <translation>Não foi possível obter a atualização mais recente. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is ready.</source>
        <extracomment>Pack status line</extracomment>
        <translation>Uma atualização está pronta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Pack status line</extracomment>
        <translation>Atualizado.</translation>
    </message>
</context>
<context>
    <name>PacksTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Packs/PacksTab.cpp" line="+67"/>
        <source>Prompt packs</source>
        <extracomment>Section title of the Packs page, shown upper-case</extracomment>
        <translation>Pacotes de prompts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets of prompts we keep sharpening. Subscribe once and yours stay current.</source>
        <translation>Conjuntos de prompts que vivemos aprimorando. Assine uma vez e os seus ficam sempre atualizados.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 prompt</source>
        <translation>1 prompt</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts</source>
        <extracomment>%n is how many prompts the pack holds</extracomment>
        <translation>
            <numerusform>%n prompt</numerusform>
            <numerusform>%n prompts</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for New Prompts</source>
        <translation>Buscar novos prompts</translation>
    </message>
</context>
<context>
    <name>PermissionCopy</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionCopy.cpp" line="+8"/>
        <source>Accessibility access needed</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>É preciso permissão de acessibilidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are all set</source>
        <comment>Onboarding / Settings heading, once granted</comment>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your desktop keeps this behind a switch. Turn it on and Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body</comment>
        <translation>Seu ambiente de trabalho protege isto com uma chave. Ative-a e o Orvalin poderá ler o que você selecionou e digitar em qualquer app em que você esteja.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body, once granted</comment>
        <translation>O Orvalin pode ler o que você selecionou e digitar em qualquer app em que você esteja.</translation>
    </message>
</context>
<context>
    <name>PortalDesktop</name>
    <message>
        <location filename="../Platform/Portal/PortalDesktop.cpp" line="+95"/>
        <source>%1 offers no remote desktop portal: text cannot be typed or pasted into other apps.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the desktop&apos;s name, such as GNOME</extracomment>
        <translation>%1 não oferece o portal de área de trabalho remota: não é possível digitar nem colar texto em outros apps.</translation>
    </message>
</context>
<context>
    <name>PreferencesModel</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesModel.cpp" line="+14"/>
        <source>Vanels</source>
        <comment>Settings tab</comment>
        <translation>Vanels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Workflows</source>
        <comment>Settings tab</comment>
        <translation>Fluxos de trabalho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs</source>
        <comment>Settings tab</comment>
        <translation>Pacotes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apps</source>
        <comment>Settings tab</comment>
        <translation>Apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clipboard</source>
        <comment>Settings tab</comment>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Design</source>
        <comment>Settings tab</comment>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI</source>
        <comment>Settings tab</comment>
        <translation>IA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General</source>
        <comment>Settings tab</comment>
        <translation>Geral</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>your password</source>
        <comment>Name of the owner check</comment>
        <translation>sua senha</translation>
    </message>
</context>
<context>
    <name>PreferencesView</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesView.cpp" line="+286"/>
        <source>Two ways to use Orvalin</source>
        <translation>Duas formas de usar o Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <translation>Selecione um texto e escolha Serviços, Abrir no Orvalin. Escolha um vanel e ele substitui sua seleção ali mesmo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <translation>Ou clique na flor, escolha um vanel e pressione Ctrl V para colar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open Privacy Settings</source>
        <translation>Abrir configurações de privacidade</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your vanels</source>
        <translation>Seus vanels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your workflows</source>
        <translation>Seus fluxos de trabalho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A workflow opens a link or an app when you click its vanel. It sits on your flower with your prompts.</source>
        <translation>Um fluxo de trabalho abre um link ou um app quando você clica no vanel dele. Ele fica na sua flor junto com seus prompts.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This page is not available in this build yet.</source>
        <translation>Esta página ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Add Vanel</source>
        <translation>Adicionar vanel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Prompts</source>
        <translation>Importar prompts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No workflows yet.</source>
        <translation>Nenhum fluxo de trabalho ainda.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Workflow</source>
        <translation>Adicionar fluxo de trabalho</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/Presence.cpp" line="+17"/>
        <source>Turn %1 on before you turn off %2. Orvalin needs one of them to open.</source>
        <comment>Refusal when the last way to open Orvalin would be switched off</comment>
        <extracomment>%1 and %2 are ways to open the app: &quot;the panel icon&quot; and &quot;the button&quot;, translated as such</extracomment>
        <translation>Ative %1 antes de desativar %2. O Orvalin precisa de um dos dois para abrir.</translation>
    </message>
</context>
<context>
    <name>ProviderButtons</name>
    <message>
        <location filename="../OrvalinUI/Account/ProviderButtons.cpp" line="+34"/>
        <source>Sign in with Apple</source>
        <translation>Entrar com a Apple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Google</source>
        <translation>Entrar com o Google</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Microsoft</source>
        <translation>Entrar com a Microsoft</translation>
    </message>
</context>
<context>
    <name>QRCodeImage</name>
    <message>
        <location filename="../OrvalinUI/Account/QRCodeImage.cpp" line="+15"/>
        <source>A QR code for adding a device</source>
        <extracomment>VoiceOver label for the QR code image</extracomment>
        <translation>Um código QR para adicionar um dispositivo</translation>
    </message>
</context>
<context>
    <name>RingStyle</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/RingStyle.cpp" line="+8"/>
        <source>Glass</source>
        <comment>Ring fill style</comment>
        <translation>Vidro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring fill style</comment>
        <translation>Cor da flor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <comment>Ring label color</comment>
        <translation>Automática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <comment>Ring label color</comment>
        <translation>Branco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <comment>Ring label color</comment>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring label color</comment>
        <translation>Cor da flor</translation>
    </message>
</context>
<context>
    <name>SandboxedUsage</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/SandboxedUsage.cpp" line="+7"/>
        <source>Two ways to use Orvalin</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>Duas formas de usar o Orvalin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>Selecione um texto e escolha Serviços, Abrir no Orvalin. Escolha um vanel e ele substitui sua seleção ali mesmo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>Ou clique na flor, escolha um vanel e pressione Ctrl V para colar.</translation>
    </message>
</context>
<context>
    <name>SettingsCopy</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/SettingsCopy.cpp" line="+217"/>
        <source>turn off a lock</source>
        <comment>Completes: Orvalin is trying to ...</comment>
        <translation>desativar um bloqueio</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the panel icon</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>o ícone do painel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the button</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>o botão</translation>
    </message>
</context>
<context>
    <name>SettingsLockPage</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/SettingsLockPage.cpp" line="+45"/>
        <source>The keyboard keeps working as usual.</source>
        <translation>O teclado continua funcionando normalmente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On</source>
        <comment>Lock row value</comment>
        <translation>Ativado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <comment>Lock row value</comment>
        <translation>Desativado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <source>Lock</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Require %1 to unlock</source>
        <comment>Toggle label</comment>
        <extracomment>Toggle label; %1 names the owner check, such as &quot;your password&quot;</extracomment>
        <translation>Exigir %1 para desbloquear</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening the flower</source>
        <translation>Abrir a flor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening Orvalin</source>
        <translation>Abrir o Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your prompts</source>
        <translation>Alterar seus prompts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before</source>
        <translation>Pedir antes de</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ask again</source>
        <translation>Pedir de novo</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/RateAndShareActions.cpp" line="+27"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on iPhone, iPad and Linux:</source>
        <comment>Share Orvalin in a software-store copy, the words before the link</comment>
        <translation>Pare de redigitar as mesmas instruções para a IA. O Orvalin guarda seus melhores prompts em uma pequena flor em todos os apps: escolha um vanel e o prompt vai para onde você digita. Grátis para iPhone, iPad e Linux:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on Mac, Windows, Linux, iPhone, iPad and Android:</source>
        <comment>Share Orvalin, the words before the link</comment>
        <translation>Pare de redigitar as mesmas instruções para a IA. O Orvalin guarda seus melhores prompts em uma pequena flor em todos os apps: escolha um vanel e o prompt vai para onde você digita. Grátis para Mac, Windows, Linux, iPhone, iPad e Android:</translation>
    </message>
</context>
<context>
    <name>SharedPromptView</name>
    <message>
        <location filename="../OrvalinUI/SharedPromptView/SharedPromptView.cpp" line="+77"/>
        <source>Someone shared this workflow with you</source>
        <translation>Alguém compartilhou este fluxo de trabalho com você</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Someone shared this prompt with you</source>
        <translation>Alguém compartilhou este prompt com você</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clicking this workflow&apos;s vanel opens a link, an app or a Shortcut. Keep the workflow if you trust whoever sent it.</source>
        <translation>Clicar no vanel deste fluxo de trabalho abre um link, um app ou um atalho. Mantenha-o se você confia em quem o enviou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This prompt is text, and it goes on your flower.</source>
        <translation>Este prompt é texto e vai para a sua flor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clicking its vanel opens this link:</source>
        <comment>Shared prompt window, above the link</comment>
        <translation>Clicar no vanel dele abre este link:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel opens this app:</source>
        <comment>Shared prompt window, above the app</comment>
        <translation>Clicar no vanel dele abre este app:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel runs this Shortcut:</source>
        <comment>Shared prompt window, above the Shortcut</comment>
        <translation>Clicar no vanel dele executa este atalho:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep it</source>
        <translation>Manter</translation>
    </message>
</context>
<context>
    <name>SharedPromptWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/SharedPromptWindowController.cpp" line="+43"/>
        <source>Shared workflow</source>
        <comment>Title</comment>
        <translation>Fluxo de trabalho compartilhado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared prompt</source>
        <comment>Title</comment>
        <translation>Prompt compartilhado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shared vanel was not kept</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>O vanel compartilhado não foi mantido</translation>
    </message>
</context>
<context>
    <name>SharedUsageView</name>
    <message>
        <location filename="../OrvalinGlance/Usage/SharedUsageView.cpp" line="+124"/>
        <source>From your Mac, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>Do seu Mac, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From your computer, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>Do seu computador, %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1% left</source>
        <comment>AI usage under a flower, what is left of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>%1% restante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1% used</source>
        <comment>AI usage under a flower, what is used of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>%1% usado</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/SingleInstance.cpp" line="+220"/>
        <source>The running Orvalin did not answer.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>O Orvalin em execução não respondeu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The running Orvalin belongs to another user.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>O Orvalin em execução pertence a outro usuário.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The running Orvalin did not take the arguments.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>O Orvalin em execução não aceitou os argumentos.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/StatusMenu.cpp" line="+186"/>
        <location line="+2"/>
        <source>Orvalin cannot type yet</source>
        <comment>Menu item</comment>
        <translation>O Orvalin ainda não pode digitar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orvalin is ready</source>
        <comment>Menu item</comment>
        <translation>O Orvalin está pronto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 (build %2)</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the version, such as 2.4.1; %2 the number of this build of it</extracomment>
        <translation>Versão %1 (build %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed in as %1</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Conectado como %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Settings…</source>
        <comment>Menu item</comment>
        <translation>Configurações da conta…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign Out</source>
        <comment>Menu item</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow Orvalin to Type for You…</source>
        <comment>Menu item</comment>
        <translation>Permitir que o Orvalin digite por você…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>To use %1, bind it in the desktop&apos;s settings</source>
        <comment>Menu item</comment>
        <extracomment>%1 is a key combination, such as Alt+Space</extracomment>
        <translation>Para usar %1, associe-o nas configurações do ambiente de trabalho</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy the Bind Command</source>
        <comment>Menu item</comment>
        <translation>Copiar o comando de associação</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Vanels</source>
        <comment>Menu item</comment>
        <translation>Abrir vanels</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sync Now</source>
        <comment>Menu item</comment>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Prompts Right Away</source>
        <comment>Menu item</comment>
        <translation>Enviar prompts na hora</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unlock to Show…</source>
        <comment>Menu item</comment>
        <translation>Desbloquear para mostrar…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Recently Used</source>
        <comment>Menu item</comment>
        <translation>Usados recentemente</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Show %n Hidden Vanels</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows hidden vanels again; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>Mostrar %n vanel oculto</numerusform>
            <numerusform>Mostrar %n vanels ocultos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 1 Hidden Vanel</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows the one hidden vanel again while names are locked</extracomment>
        <translation>Mostrar 1 vanel oculto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show %1</source>
        <comment>Menu item</comment>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vanel Labels</source>
        <comment>Menu item</comment>
        <translation>Rótulos dos vanels</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Preview on Hover</source>
        <comment>Menu item</comment>
        <translation>Mostrar prévia ao passar o ponteiro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide in Full Screen</source>
        <comment>Menu item</comment>
        <translation>Ocultar em tela cheia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peek Before Inserting</source>
        <comment>Menu item</comment>
        <translation>Prévia antes de inserir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Flower Open</source>
        <comment>Menu item</comment>
        <translation>Manter a flor aberta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Appearance</source>
        <comment>Menu item</comment>
        <translation>Aparência</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Launch at Login</source>
        <comment>Menu item</comment>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock Button Position</source>
        <comment>Menu item</comment>
        <translation>Travar posição do botão</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+68"/>
        <source>Text Size</source>
        <comment>Menu item</comment>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Settings…</source>
        <comment>Menu item</comment>
        <translation>Configurações…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a Sample Conflict</source>
        <comment>Menu item</comment>
        <translation>Mostrar um conflito de exemplo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sync Across All Devices and Platforms…</source>
        <comment>Menu item</comment>
        <translation>Sincronizar em todos os dispositivos e plataformas…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share Orvalin…</source>
        <comment>Menu item</comment>
        <translation>Compartilhar o Orvalin…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock</source>
        <comment>Menu item</comment>
        <translation>Bloquear</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rate Orvalin</source>
        <comment>Menu item</comment>
        <translation>Avaliar o Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <comment>Menu item</comment>
        <translation>Novidades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <comment>Menu item</comment>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <comment>Menu item</comment>
        <translation>Guia de boas-vindas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feature Request…</source>
        <comment>Menu item</comment>
        <translation>Sugerir um recurso…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <comment>Menu item</comment>
        <translation>Relatar um bug…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu item</comment>
        <translation>Sair do Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match device</source>
        <comment>Menu item</comment>
        <translation>Igual ao dispositivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/UsageMenuItems.cpp" line="+142"/>
        <source>AI Usage Settings…</source>
        <comment>Menu item</comment>
        <translation>Configurações de uso de IA…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show My AI Usage…</source>
        <comment>Menu item</comment>
        <translation>Mostrar meu uso de IA…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AI Usage</source>
        <comment>Menu item</comment>
        <translation>Uso de IA</translation>
    </message>
</context>
<context>
    <name>SummonKeysText</name>
    <message>
        <location filename="../OrvalinUI/Text/SummonKeysText.cpp" line="+24"/>
        <source>Off</source>
        <comment>Shortcut choice: no key opens the vanels</comment>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>SyncCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncCoordinator.cpp" line="+8"/>
        <source>On this computer</source>
        <extracomment>Sync conflict screen, this device&apos;s own name</extracomment>
        <translation>Neste computador</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>On your other device</source>
        <extracomment>Sync conflict screen, the other side&apos;s device name</extracomment>
        <translation>No seu outro dispositivo</translation>
    </message>
</context>
<context>
    <name>SyncRunner</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunner.cpp" line="+49"/>
        <source>Install Orvalin from %1 or your software store to carry your prompts through your sync folder.</source>
        <extracomment>Shown to the customer, why sync is off; %1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>Instale o Orvalin de %1 ou da sua loja de software para levar seus prompts pela sua pasta sincronizada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose your sync folder in Settings to carry your prompts between your computers.</source>
        <extracomment>Shown to the customer, why sync is off</extracomment>
        <translation>Escolha sua pasta sincronizada em Configurações para levar seus prompts entre seus computadores.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerConflicts.cpp" line="+41"/>
        <location line="+18"/>
        <source>Deleted</source>
        <extracomment>Sync conflict screen, what happened to this prompt
----------
Sync conflict screen, what happened to this board</extracomment>
        <translation>Excluído</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vanel set that opens first</source>
        <extracomment>Sync conflict screen, describes a board</extracomment>
        <translation>O conjunto de vanels que abre primeiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of your vanel sets</source>
        <translation>Um dos seus conjuntos de vanels</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 in %2.</source>
        <extracomment>Sync conflict screen, settings summary: flower shape and color; %1 is a flower&apos;s name, %2 a colour&apos;s name, both as the design tab shows them</extracomment>
        <translation>%1 em %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use whatever is on the clipboard</source>
        <extracomment>Sync conflict screen, what happens when nothing is selected</extracomment>
        <translation>usar o que estiver na área de transferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>insert the instruction on its own</source>
        <translation>inserir só a instrução</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When nothing is selected: %1.</source>
        <extracomment>Sync conflict screen, settings summary: what happens with nothing selected; %1 is the choice for when nothing is selected, as the settings show it</extracomment>
        <translation>Quando nada estiver selecionado: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on</source>
        <extracomment>Sync conflict screen, a setting is switched on / off</extracomment>
        <translation>ativado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also copy what a vanel inserts: %1.</source>
        <extracomment>Sync conflict screen, settings summary: whether a vanel also copies what it inserts; %1 is the word on or off, as translated here</extracomment>
        <translation>Copiar também o que um vanel insere: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+59"/>
        <source>Your settings</source>
        <extracomment>Sync conflict screen, name of the settings record</extracomment>
        <translation>Suas configurações</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Removed</source>
        <extracomment>Sync conflict screen, what happened to a pack</extracomment>
        <translation>Removido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flowers</source>
        <extracomment>How usage shows: flowers</extracomment>
        <translation>Flores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars</source>
        <extracomment>How usage shows: bars</extracomment>
        <translation>Barras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <extracomment>How usage shows: flowers and bars</extracomment>
        <translation>Ambos</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>counting down</source>
        <extracomment>Sync conflict screen, usage counts what is left / what is used</extracomment>
        <translation>em contagem regressiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>counting up</source>
        <translation>em contagem progressiva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI usage: %1, %2.</source>
        <extracomment>Sync conflict screen, settings summary: how AI usage shows; %1 is how the usage shows, %2 whether it counts down or up, both as the AI tab shows them</extracomment>
        <translation>Uso de IA: %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 in %3.</source>
        <extracomment>Sync conflict screen, one AI&apos;s usage flower and color; %1 is an AI service&apos;s name, %2 a flower&apos;s name, %3 a colour&apos;s name</extracomment>
        <translation>%1: %2 em %3.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+6"/>
        <source>That recovery code does not open these prompts.</source>
        <extracomment>Status line</extracomment>
        <translation>Esse código de recuperação não abre estes prompts.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>We could not reach %1.</source>
        <extracomment>Fallback error message; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Não foi possível conectar a %1.</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Waiting on you.</source>
        <extracomment>Status line</extracomment>
        <translation>Aguardando você.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Status line</extracomment>
        <translation>Atualizado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synced.</source>
        <extracomment>Status line</extracomment>
        <translation>Sincronizado.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>“%1”</source>
        <extracomment>Status line, the name of a record that could not be read; %1 is the name of a vanel or a set of vanels</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One synced record from another computer could not be read and was set aside.</source>
        <extracomment>Status line: a synced record made on another computer could not be read and is kept aside</extracomment>
        <translation>Um registro sincronizado de outro computador não pôde ser lido e foi deixado de lado.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records from other computers could not be read and were set aside.</source>
        <extracomment>Status line: synced records made on other computers could not be read and are kept aside</extracomment>
        <translation>
            <numerusform>%n registro sincronizado de outro computador não pôde ser lido e foi deixado de lado.</numerusform>
            <numerusform>%n registros sincronizados de outros computadores não puderam ser lidos e foram deixados de lado.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>one from another computer</source>
        <extracomment>Status line, after the names of the records set aside: one more, made on another computer</extracomment>
        <translation>um de outro computador</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n from other computers</source>
        <extracomment>Status line, after the names of the records set aside: more, made on other computers</extracomment>
        <translation>
            <numerusform>%n de outro computador</numerusform>
            <numerusform>%n de outros computadores</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One synced record could not be read and was set aside: %1.</source>
        <extracomment>Status line: a synced record that could not be read is kept aside; %1 names it</extracomment>
        <translation>Um registro sincronizado não pôde ser lido e foi deixado de lado: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records could not be read and were set aside: %1.</source>
        <extracomment>Status line: synced records that could not be read are kept aside; %1 names them</extracomment>
        <translation>
            <numerusform>%n registro sincronizado não pôde ser lido e foi deixado de lado: %1.</numerusform>
            <numerusform>%n registros sincronizados não puderam ser lidos e foram deixados de lado: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One synced record is still set aside.</source>
        <extracomment>Status line: a synced record named earlier is still kept aside</extracomment>
        <translation>Um registro sincronizado continua separado.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n synced records are still set aside.</source>
        <extracomment>Status line: synced records named earlier are still kept aside; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>%n registro sincronizado continua separado.</numerusform>
            <numerusform>%n registros sincronizados continuam separados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSealingError</name>
    <message>
        <location filename="../OrvalinCore/Sync/SyncSealingError.cpp" line="+10"/>
        <source>That recovery code does not open these prompts. Check it and try again.</source>
        <extracomment>Sync error</extracomment>
        <translation>Esse código de recuperação não abre estes prompts. Confira e tente novamente.</translation>
    </message>
</context>
<context>
    <name>SyncServerFailure</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncServerFailure.cpp" line="+14"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Não foi possível conectar a %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Sua sessão foi encerrada. Entre novamente para continuar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Algo deu errado do nosso lado. Tente novamente daqui a um minuto.</translation>
    </message>
</context>
<context>
    <name>SyncStepsWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncStepsWindowController.cpp" line="+58"/>
        <source>Sync</source>
        <extracomment>Title of the window with the steps for syncing another device</extracomment>
        <translation>Sincronização</translation>
    </message>
</context>
<context>
    <name>TemplateVariable</name>
    <message>
        <location filename="../OrvalinCore/Templating/TemplateVariable.cpp" line="+34"/>
        <source>the text you selected</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{selection}} variable.</extracomment>
        <translation>o texto que você selecionou</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>what you last copied</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{clipboard}} variable.</extracomment>
        <translation>o que você copiou por último</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>today&apos;s date</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{date}} variable.</extracomment>
        <translation>a data de hoje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{time}} variable.</extracomment>
        <translation>a hora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the app you are typing in</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{app}} variable.</extracomment>
        <translation>o app em que você está digitando</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/TextSize.cpp" line="+24"/>
        <source>Small</source>
        <comment>Text size setting</comment>
        <translation>Pequeno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard</source>
        <comment>Text size setting</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <comment>Text size setting</comment>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larger</source>
        <comment>Text size setting</comment>
        <translation>Maior</translation>
    </message>
</context>
<context>
    <name>TextSizeRow</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+7"/>
        <source>Text Size</source>
        <comment>Accessibility label, read aloud by screen readers</comment>
        <translation>Tamanho do texto</translation>
    </message>
</context>
<context>
    <name>ThisDevice</name>
    <message>
        <location filename="../OrvalinUI/Account/ThisDevice.cpp" line="+17"/>
        <source>Your prompts are encrypted on this computer before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Seus prompts são criptografados neste computador antes de sair dele.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPhone before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Seus prompts são criptografados neste iPhone antes de sair dele.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPad before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Seus prompts são criptografados neste iPad antes de sair dele.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock your synced prompts on this computer first.</source>
        <comment>Account message</comment>
        <translation>Desbloqueie primeiro seus prompts sincronizados neste computador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPhone first.</source>
        <comment>Account message</comment>
        <translation>Desbloqueie primeiro seus prompts sincronizados neste iPhone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPad first.</source>
        <comment>Account message</comment>
        <translation>Desbloqueie primeiro seus prompts sincronizados neste iPad.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this computer stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>Isto exclui para sempre a conta e tudo o que foi sincronizado nela, em todos os dispositivos. Os vanels deste computador ficam onde estão.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPhone stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>Isto exclui para sempre a conta e tudo o que foi sincronizado nela, em todos os dispositivos. Os vanels deste iPhone ficam onde estão.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPad stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>Isto exclui para sempre a conta e tudo o que foi sincronizado nela, em todos os dispositivos. Os vanels deste iPad ficam onde estão.</translation>
    </message>
</context>
<context>
    <name>TransferError</name>
    <message>
        <location filename="../OrvalinCore/ImportExport/TransferError.cpp" line="+10"/>
        <source>That export came from a newer version of Orvalin (format %lld). Update and try again.</source>
        <comment>Refusal when an export file is from a future version</comment>
        <extracomment>%lld is the file&apos;s format number</extracomment>
        <translation>Essa exportação veio de uma versão mais nova do Orvalin (formato %lld). Atualize e tente novamente.</translation>
    </message>
</context>
<context>
    <name>UrlEntryPoints</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/UrlEntryPoints.cpp" line="+32"/>
        <source>That link does not hold a prompt</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Esse link não contém um prompt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Links are long, and chat apps and email clients cut them. Ask for it again as plain text, or have the sender paste the prompt itself.</source>
        <comment>Alert body</comment>
        <translation>Links são longos, e apps de chat e clientes de e-mail os cortam. Peça de novo como texto simples, ou peça a quem enviou que cole o próprio prompt.</translation>
    </message>
</context>
<context>
    <name>UsageBarCard</name>
    <message>
        <location filename="../OrvalinGlance/Usage/UsageBarCard.cpp" line="+88"/>
        <source>Resets %1, ahead of pace</source>
        <comment>AI usage bar, used faster than even use</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>Renovação: %1, uso acima do ritmo previsto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Resets %1</source>
        <comment>AI usage bar, when the limit resets</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>Renovação: %1</translation>
    </message>
</context>
<context>
    <name>UsageCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Usage/UsageCoordinator.cpp" line="+173"/>
        <source>Apple Intelligence is on.</source>
        <extracomment>AI usage, the Siri flower</extracomment>
        <translation>A Apple Intelligence está ativada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn on Apple Intelligence in System Settings.</source>
        <translation>Ative a Apple Intelligence nas Configurações do Sistema.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 reports status only.</source>
        <extracomment>AI usage, a service with no usage number; %1 is an AI service&apos;s name, such as Gemini</extracomment>
        <translation>%1 informa só o status.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not read your usage. Try again in a few minutes.</source>
        <extracomment>AI usage</extracomment>
        <translation>Não foi possível ler seu uso. Tente novamente daqui a alguns minutos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sign in to Claude to see usage</source>
        <translation>Entre no Claude para ver o uso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to your ChatGPT account to see your usage.</source>
        <translation>Entre na sua conta do ChatGPT para ver seu uso.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1% used</source>
        <extracomment>AI usage; %1 is a whole number from 0 to 100</extracomment>
        <translation>%1% usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% used, resets %2</source>
        <extracomment>AI usage, with when the limit resets; %1 is a whole number from 0 to 100; %2 when the limit resets: a time of day (15:45), or a weekday and a time (Monday 15:45)</extracomment>
        <translation>%1% usado, renovação: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Working</source>
        <extracomment>AI service status</extracomment>
        <translation>Funcionando</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slow replies</source>
        <extracomment>AI service status, when its status page names nothing</extracomment>
        <translation>Respostas lentas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline</source>
        <extracomment>AI service status</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status unknown</source>
        <extracomment>AI service status</extracomment>
        <translation>Status desconhecido</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Orvalin. %1. %2</source>
        <comment>Spoken description of the usage icon; %1 is the AI service, %2 its usage line</comment>
        <translation>Orvalin. %1. %2</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <location filename="../OrvalinGlance/Usage/UsageText.cpp" line="+9"/>
        <source>5 hours</source>
        <translation>5 horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
</context>
<context>
    <name>VanelEditor</name>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ActionChoices.cpp" line="+8"/>
        <source>Put it where I am typing</source>
        <translation>Colocar onde estou digitando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace what I have selected</source>
        <translation>Substituir o que selecionei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy it to the clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a group of prompts</source>
        <translation>Abrir um grupo de prompts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a link</source>
        <translation>Abrir um link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an app</source>
        <translation>Abrir um app</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run a Shortcut (on your other computers only)</source>
        <extracomment>Editor&apos;s action choice, shown only for a vanel made on another computer whose action runs a Shortcut there; nothing runs it on Linux</extracomment>
        <translation>Executar um atalho (só nos seus outros computadores)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ask AI, and put its answer where I am typing</source>
        <translation>Perguntar à IA e colocar a resposta onde estou digitando</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ApplicationChooser.cpp" line="+30"/>
        <source>Choose App</source>
        <comment>Title</comment>
        <translation>Escolher app</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose</source>
        <comment>Button</comment>
        <translation>Escolher</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ImproveSection.cpp" line="+56"/>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="+124"/>
        <source>Improve</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Melhorar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Improving…</source>
        <translation>Melhorando…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Replace</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Substituir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as New</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Salvar como novo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Try Again</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy Request</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Copiar pedido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use This</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Usar este</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/InstructionField.cpp" line="+148"/>
        <source>Read from the document each time this vanel runs, so change the words there.</source>
        <translation>Lido do documento toda vez que este vanel é executado, então altere o texto lá.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose Another...</source>
        <comment>Button</comment>
        <translation>Escolher outro...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type It Here Instead</source>
        <comment>Button</comment>
        <translation>Digitar aqui</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Use a Document Instead...</source>
        <comment>Button</comment>
        <translation>Usar um documento...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Works with Word, RTF, OpenDocument, Markdown or plain text.</source>
        <translation>Funciona com Word, RTF, OpenDocument, Markdown ou texto simples.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ResizeStrip.cpp" line="+16"/>
        <source>Drag to make the box taller</source>
        <translation>Arraste para deixar a caixa mais alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resize the instruction box</source>
        <translation>Redimensionar a caixa de instrução</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="-15"/>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inside it</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instruction</source>
        <translation>Instrução</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What happens</source>
        <translation>O que acontece</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Research</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Press Return after it goes in</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>Pressionar Enter depois de inserir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a chat box where Return sends. Your prompt goes in and is sent.</source>
        <extracomment>Explains the option &quot;Press Return after it goes in&quot;</extracomment>
        <translation>Para um chat em que Enter envia. Seu prompt é inserido e enviado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type instead of paste</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>Digitar em vez de colar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types the words key by key, so slash commands like /review work in Claude, ChatGPT, Cursor and Slack.</source>
        <extracomment>Explains the option &quot;Type instead of paste&quot;; the app names are brand names</extracomment>
        <translation>Digita o texto tecla por tecla, para que comandos com barra como /review funcionem no Claude, ChatGPT, Cursor e Slack.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On your flower</source>
        <translation>Na sua flor</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>this group</source>
        <comment>Fallback name for a group with no name yet</comment>
        <translation>este grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A group holds other prompts. To put one inside it, edit that prompt and choose %1 under Group.</source>
        <extracomment>Editor of a group; %1 is the group&apos;s name, &quot;Group&quot; the title of the editor&apos;s group picker</extracomment>
        <translation>Um grupo contém outros prompts. Para colocar um dentro dele, edite esse prompt e escolha %1 em Grupo.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/TemplateVariableChips.cpp" line="+8"/>
        <source>What you have selected</source>
        <translation>O que você selecionou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you last copied</source>
        <translation>O que você copiou por último</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app you are in</source>
        <translation>O app em que você está</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>A data de hoje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time now</source>
        <translation>A hora atual</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorModel.cpp" line="+136"/>
        <source>What replaces your selection</source>
        <translation>O que substitui sua seleção</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets copied</source>
        <translation>O que é copiado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets sent to AI</source>
        <translation>O que é enviado à IA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets inserted</source>
        <translation>O que é inserido</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the text you had selected</source>
        <translation>o texto que você tinha selecionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whatever you last copied</source>
        <translation>o que você copiou por último</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fix the instruction above to see this.</source>
        <translation>Corrija a instrução acima para ver isto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing yet.</source>
        <comment>Preview when the prompt renders to nothing</comment>
        <translation>Nada ainda.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln characters</source>
        <comment>Length of the document a vanel uses</comment>
        <translation>
            <numerusform>%Ln caractere</numerusform>
            <numerusform>%Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorView.cpp" line="+92"/>
        <source>Delete</source>
        <comment>Button</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Vanel</source>
        <comment>Button</comment>
        <translation>Adicionar vanel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Button</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/WorkflowTargetField.cpp" line="+59"/>
        <source>Put {{selection}} where what you selected should go in the link.</source>
        <translation>Coloque {{selection}} no ponto do link onde deve entrar o que você selecionou.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose App…</source>
        <comment>Button</comment>
        <translation>Escolher app…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Shortcut&apos;s name</source>
        <translation>O nome do atalho</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shortcuts have no counterpart on Linux. The name is kept as it is for your other computers.</source>
        <translation>Os atalhos não têm equivalente no Linux. O nome é mantido como está para seus outros computadores.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No app chosen yet</source>
        <comment>Workflow editor</comment>
        <translation>Nenhum app escolhido ainda</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/VanelEditor/VanelEditorWindowController.cpp" line="+36"/>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add an AI key in Settings, AI to use your own key.</source>
        <comment>Error message</comment>
        <translation>Adicione uma chave de IA em Configurações, IA, para usar sua própria chave.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save your changes to this vanel before Orvalin quits?</source>
        <translation>Salvar as alterações deste vanel antes de o Orvalin fechar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes you don&apos;t save are lost.</source>
        <translation>As alterações que você não salvar serão perdidas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Alert button</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Save</source>
        <comment>Alert button</comment>
        <translation>Não salvar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <comment>Alert button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Edit %1</source>
        <comment>Title</comment>
        <extracomment>Window title; %1 is the vanel&apos;s name</extracomment>
        <translation>Editar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Vanel</source>
        <comment>Title</comment>
        <translation>Novo vanel</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Choose a Document</source>
        <comment>Title</comment>
        <translation>Escolher um documento</translation>
    </message>
    <message>
        <location line="+86"/>
        <location line="+32"/>
        <source>Your vanel was not saved</source>
        <comment>Title of the alert shown when the store could not write the vanel</comment>
        <translation>Seu vanel não foi salvo</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Prompt</source>
        <comment>Vanel kind</comment>
        <translation>Prompt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 improved</source>
        <comment>Name of a vanel saved from Improve</comment>
        <extracomment>Becomes the name of a new vanel; %1 is the name of the vanel it was made from</extracomment>
        <translation>%1 melhorado</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Keep at least one vanel</source>
        <translation>Mantenha pelo menos um vanel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your flower needs a vanel on it to click.</source>
        <translation>Sua flor precisa ter pelo menos um vanel para você clicar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your vanel was not deleted</source>
        <comment>Title of the alert shown when the store could not delete the vanel</comment>
        <translation>Seu vanel não foi excluído</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+32"/>
        <source>OK</source>
        <comment>Alert button</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VanelLabels</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/VanelLabels.cpp" line="+9"/>
        <source>Icon and Text</source>
        <comment>Vanel label setting</comment>
        <translation>Ícone e texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Only</source>
        <comment>Vanel label setting</comment>
        <translation>Só texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icon Only</source>
        <comment>Vanel label setting</comment>
        <translation>Só ícone</translation>
    </message>
</context>
<context>
    <name>VanelList</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/VanelList.cpp" line="+128"/>
        <source>Copied to your clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Compartilhar %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Clipboard on your flower</source>
        <translation>Mostrar a área de transferência na sua flor</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit this vanel</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Editar este vanel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show %1 on your flower</source>
        <extracomment>Switch&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Mostrar %1 na sua flor</translation>
    </message>
</context>
<context>
    <name>VanelStyleSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/VanelStyleSection.cpp" line="+56"/>
        <source>Vanel labels</source>
        <translation>Rótulos dos vanels</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show a preview when the pointer rests on a vanel</source>
        <translation>Mostrar uma prévia quando o ponteiro parar sobre um vanel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vanel color</source>
        <translation>Cor do vanel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
</context>
<context>
    <name>VoiceCommandLine</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-5"/>
        <source>No prompt is called &quot;%1&quot;; orvalin --list-prompts shows their names.</source>
        <comment>Command line; keep &quot;orvalin --list-prompts&quot; as it is</comment>
        <extracomment>Command line; %1 is the name the user typed; keep &quot;orvalin --list-prompts&quot; as it is</extracomment>
        <translation>Nenhum prompt se chama &quot;%1&quot;; orvalin --list-prompts mostra os nomes.</translation>
    </message>
</context>
<context>
    <name>VoiceRequests</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/VoiceRequests.cpp" line="+39"/>
        <source>Open Orvalin and pick a prompt.</source>
        <translation>Abra o Orvalin e escolha um prompt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orvalin is locked: your password was not given.</source>
        <translation>O Orvalin está bloqueado: sua senha não foi informada.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Orvalin could not read %1 in %2, so it cannot tell which prompts there are.</source>
        <extracomment>%1 is one or more file names, %2 the folder that holds them</extracomment>
        <translation>O Orvalin não conseguiu ler %1 em %2, então não sabe quais prompts existem.</translation>
    </message>
</context>
<context>
    <name>WalkthroughSample</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/WalkthroughSample.cpp" line="+17"/>
        <source>Summarize</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Resumir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summarize this in one sentence.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Resuma isto em uma frase.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The launch is now Thursday, so finish the review and the store pictures by Wednesday at noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>O lançamento agora é na quinta, então terminem a revisão e as imagens da loja até quarta ao meio-dia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shorten</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Encurtar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make this shorter.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Deixe isto mais curto.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Launch moves to Thursday. Tasks due Wednesday noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Lançamento passa para quinta. Tarefas até quarta ao meio-dia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendlier</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Mais simpático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rewrite this to sound warmer.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Reescreva isto com um tom mais caloroso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hi everyone! Quick update: we are launching Thursday now. One more review and a last look at the store pictures, and we are there. Thanks for wrapping up by Wednesday at noon!</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Oi, pessoal! Atualização rápida: agora vamos lançar na quinta. Mais uma revisão e uma última olhada nas imagens da loja, e pronto. Obrigado por fecharem tudo até quarta ao meio-dia!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To-do list</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn this into a to-do list.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Transforme isto em uma lista de tarefas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Finish the build review
2. Check the store pictures
3. Wrap up your tasks by Wednesday noon</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>1. Terminar a revisão da build
2. Conferir as imagens da loja
3. Fechar suas tarefas até quarta ao meio-dia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hi team, the launch moves to Thursday. The build needs one more review, and the store pictures need a final check. Please finish your tasks by Wednesday at noon.</source>
        <comment>Walkthrough Try it: the sample note a vanel is applied to</comment>
        <translation>Oi, equipe, o lançamento passa para quinta. A build precisa de mais uma revisão, e as imagens da loja, de uma conferida final. Terminem suas tarefas até quarta ao meio-dia, por favor.</translation>
    </message>
</context>
<context>
    <name>WaylandConnection</name>
    <message>
        <location filename="../Platform/Wayland/WaylandConnection.cpp" line="+31"/>
        <source>the flower cannot float above other windows on every workspace</source>
        <translation>a flor não consegue flutuar sobre outras janelas em todos os espaços de trabalho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text cannot be typed or pasted into other apps</source>
        <translation>não é possível digitar nem colar texto em outros apps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the clipboard history, the selection and giving back your clipboard after a paste do not work</source>
        <translation>o histórico da área de transferência, a seleção e a restauração da área de transferência depois de colar não funcionam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app in front is unknown, so every app gets the default board</source>
        <translation>o app em primeiro plano é desconhecido, então todos os apps recebem o conjunto de vanels padrão</translation>
    </message>
</context>
<context>
    <name>WaylandDesktop</name>
    <message>
        <location filename="../Platform/Wayland/WaylandDesktop.cpp" line="+80"/>
        <source>This compositor</source>
        <comment>Shown to the customer</comment>
        <translation>Este compositor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be reached: typing, the clipboard and the app in front do not work.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the compositor&apos;s name, such as sway</extracomment>
        <translation>%1 não pôde ser acessado: a digitação, a área de transferência e o app em primeiro plano não funcionam.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2.</source>
        <comment>Shown to the customer</comment>
        <extracomment>The status menu, for each thing the desktop does not let Orvalin do. %1: the desktop&apos;s name (GNOME, sway); %2: what does not work there.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeys</name>
    <message>
        <location filename="../Platform/Wayland/WaylandHotKeys.cpp" line="+93"/>
        <source>Open the flower</source>
        <comment>Shown to the customer</comment>
        <translation>Abrir a flor</translation>
    </message>
</context>
<context>
    <name>WhatsNewView</name>
    <message>
        <location filename="../OrvalinUI/WhatsNewView/WhatsNewView.cpp" line="+119"/>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin %1</source>
        <extracomment>%1 is a version, such as 2.4</extracomment>
        <translation>Orvalin %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar de novo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>WhatsNewWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/WhatsNewWindowController.cpp" line="+114"/>
        <source>What&apos;s New</source>
        <comment>Title</comment>
        <extracomment>Title</extracomment>
        <translation>Novidades</translation>
    </message>
</context>
</TS>
